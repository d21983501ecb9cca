// The sheet every settings dialog is: a tab per page, OK and Cancel, over the core's sheet. A
// page opens, taking its values and starting its preview, when its tab is first shown. A sheet of
// many pages lists them on the left instead of a row of tabs, so every page shows by its name.
#pragma once

#include "core/preferences/preferencesheet.h"
#include "gui/settings/pagewidget.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QListWidget;
class QTabWidget;

namespace sylva {

// One page of a sheet: how to make its core page and the widget that shows it.
template <typename Context> struct PageEntry {
    std::function<std::unique_ptr<PreferencePage>(const Context&)> makePage;
    std::function<PageWidget*(PreferencePage&, const PageEnvironment&)> makeWidget;
};

// An entry for a page class, its widget class and how the page is made from the context.
template <typename Page, typename Widget, typename Context, typename Make>
PageEntry<Context> pageEntry(Make make) {
    return {[make](const Context& context) -> std::unique_ptr<PreferencePage> { return make(context); },
            [](PreferencePage& page, const PageEnvironment& environment) -> PageWidget* {
                return new Widget(static_cast<Page&>(page), environment);
            }};
}

class PreferencesDialog : public QDialog {
    Q_OBJECT
  public:
    PreferencesDialog(TileDocument& document, const PageEnvironment& environment, QWidget* parent = nullptr);
    // The page widgets go before the pages they show.
    ~PreferencesDialog() override;

    // Adds the page and its tab; the first page opens when the dialog is shown.
    void addPage(std::unique_ptr<PreferencePage> page,
                 const std::function<PageWidget*(PreferencePage&, const PageEnvironment&)>& makeWidget);
    template <typename Context>
    void addPages(const std::vector<PageEntry<Context>>& entries, const Context& context) {
        for (const PageEntry<Context>& entry : entries) {
            addPage(entry.makePage(context), entry.makeWidget);
        }
    }

    PreferenceSheet& sheet() { return sheet_; }
    QTabWidget* tabs() const { return tabs_; }
    // The list of pages of a sheet of many pages, or none.
    QListWidget* pageList() const { return pageList_; }
    PageWidget* pageWidget(int index) const;

    void accept() override;
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void openPage(int index);
    void listPagesWhenMany();

    PreferenceSheet sheet_;
    const PageEnvironment& environment_;
    QTabWidget* tabs_;
    QHBoxLayout* pagesRow_;
    QListWidget* pageList_ = nullptr;
};

} // namespace sylva

// The widget of one preference page: the controls of its core page, laid out and bound.
#pragma once

#include "core/preferences/preferencepage.h"
#include "gui/settings/pagecontrols.h"

#include <QString>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLineEdit;

namespace sylva {

// What the page widgets need besides their page: the message channel and a file chooser, which
// tests replace (title, filter in the platform's form, start path; an empty text is Cancel).
struct PageEnvironment {
    Messages& messages;
    std::function<QString(const QString& title, const QString& filter, const QString& start)> chooseFile;
};

class PageWidget : public QWidget {
    Q_OBJECT
  public:
    PageWidget(PreferencePage& page, const PageEnvironment& environment, QWidget* parent)
        : QWidget(parent), controls_(environment.messages), environment_(environment), page_(page) {}

    PreferencePage& page() { return page_; }
    // Shows the page's values; the sheet calls it once the page has opened.
    void refresh() { controls_.refresh(); }
    // Ends the editing of its number edits; false when one refused its text.
    bool finishEditing() { return controls_.finishEditing(); }

  protected:
    // "..." beside an edit: the chosen file goes into the edit as `take` makes it.
    QWidget* browseButton(QLineEdit* edit, const QString& title, const char* filter,
                          std::function<std::string(const std::string& chosen)> take,
                          std::function<void(const std::string&)> set);
    // A help "?" button that shows a text in a message box.
    QWidget* helpButton(const char* text);

    PageControls controls_;
    const PageEnvironment& environment_;

  private:
    PreferencePage& page_;
};

// "Bmp files(*.bmp)|*.bmp||" becomes "Bmp files(*.bmp)", one Qt filter per pair.
QString qtFileFilter(const char* filter);
QString text(const char* utf8);

} // namespace sylva

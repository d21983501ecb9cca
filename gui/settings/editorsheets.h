// The editor's settings dialogs: the full "Preferences..." sheet, the sheets the tools open
// while their PopUp setting is on, the Rotate tool and the Randomiser. Each tool command records
// its undo step before its dialog opens, so an accepted preview is undone in one step.
#pragma once

#include "core/view/toolsheets.h"
#include "gui/settings/pagewidget.h"
#include "gui/settings/sheetpages.h"

#include <QObject>
#include <functional>

class QDialog;

namespace sylva {

class TileView;

class EditorSheets final : public QObject, public ToolSheetOpener {
    Q_OBJECT
  public:
    EditorSheets(TileView& view, Messages& messages, QWidget* window);

    // Opens at the page of that title, or at the first page.
    void openPreferences(std::string_view startPage = {});
    void openRotate();
    void openRandomiser();
    // The Net Sync page alone; true when it was closed with OK (the settings are saved then).
    bool openNetSync();
    void openToolSheet(ToolSheet sheet, std::span<const TilePoint> points) override;

    // Runs a dialog modally and returns its result; tests drive the dialog here instead.
    std::function<int(QDialog&)> runDialog;
    // The file choosers of the pages' "..." buttons; tests answer them.
    std::function<QString(const QString& title, const QString& filter, const QString& start)> chooseFile;

  signals:
    // After the full sheet's OK: the settings have changed and been saved.
    void preferencesAccepted();

  private:
    // Which of the pages see the view.
    enum class ViewUse { None, Preview, FlipBitmaps };

    SheetContext context(SheetView* previewView, SheetView* bitmapView, std::span<const TilePoint> points);
    // Runs a sheet of the pages; the view they see lives as long as the dialog, so nothing the
    // pages left pending can outlive them.
    void runSheet(const std::vector<SheetPageEntry>& pages, ViewUse use, std::span<const TilePoint> points,
                  std::function<void()> accepted, std::string_view startPage = {});

    TileView& view_;
    Messages& messages_;
    QWidget* window_;
    PageEnvironment environment_;
};

} // namespace sylva

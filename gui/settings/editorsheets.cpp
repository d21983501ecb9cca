// Opening the settings dialogs over the editor view.
#include "gui/settings/editorsheets.h"

#include "core/library/xmlobjectsfile.h"
#include "gui/settings/preferencesdialog.h"
#include "gui/settings/randomiserdialog.h"
#include "gui/settings/viewsheetadapter.h"
#include "gui/view/tileview.h"

#include <QFileDialog>
#include <QTabWidget>

namespace sylva {

namespace {

// Library sizes become the metres a line is laid in.
constexpr float metresPerTileUnit = 1000.0f;

LinedObject linedObject(const PlacementTemplate& placement) {
    return {placement.key.value_or(std::string()), placement.displayName,
            placement.length * metresPerTileUnit, placement.depth * metresPerTileUnit};
}

} // namespace

EditorSheets::EditorSheets(TileView& view, Messages& messages, QWidget* window)
    : QObject(window), view_(view), messages_(messages),
      window_(window), environment_{messages, [this](const QString& title, const QString& filter,
                                                     const QString& start) {
                                        return chooseFile(title, filter, start);
                                    }} {
    runDialog = [](QDialog& dialog) { return dialog.exec(); };
    chooseFile = [this](const QString& title, const QString& filter, const QString& start) {
        return QFileDialog::getOpenFileName(window_, title, start, filter);
    };
}

SheetContext EditorSheets::context(SheetView* previewView, SheetView* bitmapView,
                                   std::span<const TilePoint> points) {
    TileDocument& document = view_.document();
    return SheetContext{document,
                        previewView,
                        bitmapView,
                        document.bitmap,
                        std::vector<TilePoint>(points.begin(), points.end()),
                        view_.shapeTools().lineFields(),
                        linedObject(view_.shapeTools().placementFor(DrawMode::LibObject)),
                        linedObject(view_.shapeTools().placementFor(DrawMode::XmlObject)),
                        document.isOpen()
                            ? xmlFolderOf(document.agnPath, document.session().settings.xmlObjects.location)
                            : std::filesystem::path()};
}

void EditorSheets::runSheet(const std::vector<SheetPageEntry>& pages, ViewUse use,
                            std::span<const TilePoint> points, std::function<void()> accepted,
                            std::string_view startPage) {
    PreferencesDialog dialog(view_.document(), environment_, window_);
    auto* adapter = new ViewSheetAdapter(view_, &dialog);
    dialog.addPages(pages, context(use == ViewUse::Preview ? adapter : nullptr,
                                   use == ViewUse::FlipBitmaps ? adapter : nullptr, points));
    const QString startTitle = QString::fromUtf8(startPage.data(), static_cast<qsizetype>(startPage.size()));
    for (int index = 0; !startPage.empty() && index < dialog.tabs()->count(); ++index) {
        if (dialog.tabs()->tabText(index) == startTitle) {
            dialog.tabs()->setCurrentIndex(index);
            break;
        }
    }
    if (runDialog(dialog) == QDialog::Accepted && accepted) {
        accepted();
    }
}

// A sheet or dialog works on the document's lists directly, so whatever it kept or changed is
// reported once it has closed.
void EditorSheets::sheetClosed() {
    view_.document().notify(DocumentChange::Objects | DocumentChange::Selection);
}

void EditorSheets::openPreferences(std::string_view startPage) {
    // The general page flips the bitmaps on screen only while there is one.
    const ViewUse use = view_.document().bitmap.isLoaded() ? ViewUse::FlipBitmaps : ViewUse::None;
    runSheet(
        preferencesPages(), use, {}, [this] { emit preferencesAccepted(); }, startPage);
    sheetClosed();
}

void EditorSheets::openToolSheet(ToolSheet sheet, std::span<const TilePoint> points) {
    runSheet(toolSheetPages(sheet), ViewUse::Preview, points, {});
    sheetClosed();
}

void EditorSheets::openRotate() {
    if (!view_.document().hasTileName()) {
        return;
    }
    view_.document().pushUndo();
    runSheet(rotateSheetPages(), ViewUse::Preview, {}, {});
    sheetClosed();
}

bool EditorSheets::openNetSync() {
    bool accepted = false;
    runSheet(netSyncSheetPages(), ViewUse::None, {}, [&accepted] { accepted = true; });
    return accepted;
}

void EditorSheets::openRandomiser() {
    if (!view_.document().hasTileName()) {
        return;
    }
    view_.document().pushUndo();
    RandomiserDialog dialog(view_.tile(), messages_, window_);
    runDialog(dialog);
    sheetClosed();
}

} // namespace sylva

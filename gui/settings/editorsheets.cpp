// Opening the settings dialogs over the editor view.
#include "gui/settings/editorsheets.h"

#include "core/library/xmlobjectsfile.h"
#include "core/preferences/sheetplacement.h"
#include "gui/settings/preferencesdialog.h"
#include "gui/settings/randomiserdialog.h"
#include "gui/settings/viewsheetadapter.h"
#include "gui/view/tileview.h"

#include <QFileDialog>
#include <QScreen>
#include <QTabWidget>

namespace sylva {

namespace {

// Library sizes become the metres a line is laid in.
constexpr float metresPerTileUnit = 1000.0f;

// A template without a key gives an empty one. Length and depth are scaled alike: a length of
// 0.025 becomes 25 metres.
LinedObject linedObject(const PlacementTemplate& placement) {
    return {placement.key.value_or(std::string()), placement.displayName,
            placement.length * metresPerTileUnit, placement.depth * metresPerTileUnit};
}

// A sheet that previews a drawn shape opens beside it rather than over it.
void placeBesideShape(QDialog& dialog, const TileView& view, std::span<const TilePoint> points) {
    // With no shape or no screen to measure against, the dialog is not moved.
    if (points.empty() || dialog.screen() == nullptr) {
        return;
    }
    QRect shape;
    for (const TilePoint& point : points) {
        const ScreenPoint on = view.geometry().tileToScreen(point);
        // The rectangle starts out null, and uniting with a null rectangle gives the other one, so
        // the first point sets it. One pixel per point keeps a straight line from having no
        // height: points at (10, 20) and (30, 20) give 21 by 1. The points are mapped to global
        // coordinates because the dialog is placed in those.
        shape |= QRect(view.viewport()->mapToGlobal(QPoint(on.x, on.y)), QSize(1, 1));
    }
    // The size is settled first because the spot is worked out from it, so the pages must already
    // be in the dialog.
    dialog.adjustSize();
    const QRect frame = dialog.frameGeometry();
    const QRect screen = dialog.screen()->availableGeometry();
    const ScreenSpot spot =
        sheetBesideShape({shape.x(), shape.y(), shape.width(), shape.height()}, frame.width(), frame.height(),
                         {screen.x(), screen.y(), screen.width(), screen.height()});
    dialog.move(spot.x, spot.y);
}

} // namespace

// chooseFile is filled in the body, after environment_ has been built. The function given to
// environment_ looks it up at each call, so it finds the default or whatever has replaced it.
EditorSheets::EditorSheets(TileView& view, Messages& messages, QWidget* window)
    : QObject(window), view_(view), messages_(messages),
      window_(window), environment_{messages, [this](const QString& title, const QString& filter,
                                                     const QString& start) {
                                        return chooseFile(title, filter, start);
                                    }} {
    runDialog = [](QDialog& dialog) { return dialog.exec(); };
    chooseFile = [this](const QString& title, const QString& filter, const QString& start) {
        // The argument order changes here: the filter comes before the start folder in chooseFile,
        // but after it in Qt's call.
        return QFileDialog::getOpenFileName(window_, title, start, filter);
    };
}

SheetContext EditorSheets::context(SheetView* previewView, SheetView* bitmapView,
                                   std::span<const TilePoint> points) {
    TileDocument& document = view_.document();
    // The points are copied into a vector, so the context does not depend on the caller's span.
    // The folder of XML objects is worked out for an open document and is an empty path otherwise.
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

// The openers other than openRandomiser() come through here. The steps depend on each other: the
// adapter needs the dialog, the pages need the adapter, and both the start tab and the placement
// need the pages.
void EditorSheets::runSheet(const std::vector<SheetPageEntry>& pages, ViewUse use,
                            std::span<const TilePoint> points, std::function<void()> accepted,
                            std::string_view startPage) {
    PreferencesDialog dialog(view_.document(), environment_, window_);
    // The dialog owns the adapter, which goes away with it. The pages get it as preview view or as
    // bitmap view according to use, and with ViewUse::None both are null.
    auto* adapter = new ViewSheetAdapter(view_, &dialog);
    dialog.addPages(pages, context(use == ViewUse::Preview ? adapter : nullptr,
                                   use == ViewUse::FlipBitmaps ? adapter : nullptr, points));
    // The size is passed along because a string_view need not end in a zero.
    const QString startTitle = QString::fromUtf8(startPage.data(), static_cast<qsizetype>(startPage.size()));
    for (int index = 0; !startPage.empty() && index < dialog.tabs()->count(); ++index) {
        // The start page is found by its tab text, which must match exactly; a title that matches
        // no tab leaves the current tab as it is.
        if (dialog.tabs()->tabText(index) == startTitle) {
            dialog.tabs()->setCurrentIndex(index);
            break;
        }
    }
    placeBesideShape(dialog, view_, points);
    // The function is tested first because calling an empty std::function throws. It runs while
    // the dialog still exists.
    if (runDialog(dialog) == QDialog::Accepted && accepted) {
        accepted();
    }
}

void EditorSheets::openPreferences(std::string_view startPage) {
    // The general page flips the bitmaps on screen only while there is one.
    const ViewUse use = view_.document().bitmap.isLoaded() ? ViewUse::FlipBitmaps : ViewUse::None;
    // No points are given, so the dialog is not placed beside a shape. The signal goes out after
    // OK only.
    runSheet(
        preferencesPages(), use, {}, [this] { emit preferencesAccepted(); }, startPage);
}

void EditorSheets::openToolSheet(ToolSheet sheet, std::span<const TilePoint> points) {
    // The sheet previews without recording; only OK makes its result one undo step.
    TileDocument::Draft draft(view_.document());
    // The draft is declared before the dialog is made, so it outlives it. After Cancel commit() is
    // not called, and the draft ends uncommitted when this method returns.
    runSheet(toolSheetPages(sheet), ViewUse::Preview, points, [&draft] { draft.commit(); });
}

void EditorSheets::openRotate() {
    // Without a tile name nothing opens and no draft is begun.
    if (!view_.document().hasTileName()) {
        return;
    }
    TileDocument::Draft draft(view_.document());
    runSheet(rotateSheetPages(), ViewUse::Preview, {}, [&draft] { draft.commit(); });
}

bool EditorSheets::openNetSync() {
    bool accepted = false;
    // The function may refer to the local flag because runSheet() calls it, if at all, before
    // returning.
    runSheet(netSyncSheetPages(), ViewUse::None, {}, [&accepted] { accepted = true; });
    return accepted;
}

void EditorSheets::openRandomiser() {
    if (!view_.document().hasTileName()) {
        return;
    }
    RandomiserDialog dialog(view_.document(), messages_, window_);
    // This dialog shares runDialog with the other sheets but gets no draft, and its result is not
    // used here.
    runDialog(dialog);
}

} // namespace sylva

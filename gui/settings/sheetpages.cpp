// The page lists of the sheets.
#include "gui/settings/sheetpages.h"

#include "gui/settings/areapagewidgets.h"
#include "gui/settings/colourspagewidget.h"
#include "gui/settings/generalpagewidget.h"
#include "gui/settings/linepagewidgets.h"
#include "gui/settings/netsyncpagewidget.h"
#include "gui/settings/rotatepagewidget.h"
#include "gui/settings/vegetationpagewidget.h"

namespace sylva {

namespace {

using C = SheetContext;

// Describes each page as an entry: a page type, a widget type and a lambda that makes the page
// from a SheetContext. The list functions further down only choose and order entries; a page's
// constructor runs when its lambda is called with a context. Pages that can preview take a
// function that picks their view, so one helper serves both the full sheet, which passes noView,
// and the tool sheets, which pass previewView. This template fixes the context type, so its
// callers name just the page and the widget.
template <typename Page, typename Widget, typename Make> SheetPageEntry entry(Make make) {
    return pageEntry<Page, Widget, C>(make);
}

// The lambda copies the function pointer, because the parameter is gone once this helper returns;
// the view itself is looked up in the context when the page is made.
SheetPageEntry forestDetection(SheetView* (*view)(const C&)) {
    return entry<ForestDetectionPage, ForestDetectionPageWidget>(
        [view](const C& c) { return std::make_unique<ForestDetectionPage>(c.document, view(c), c.bitmap); });
}
SheetPageEntry optimiseVeg(SheetView* (*view)(const C&)) {
    return entry<OptimiseVegPage, AreaFillPageWidget>(
        [view](const C& c) { return std::make_unique<OptimiseVegPage>(c.document, view(c)); });
}
SheetPageEntry polygonTrees(SheetView* (*view)(const C&)) {
    return entry<PolygonTreePage, AreaFillPageWidget>(
        [view](const C& c) { return std::make_unique<PolygonTreePage>(c.document, view(c), c.points); });
}
SheetPageEntry houseLine(ObjectKind kind, SheetView* (*view)(const C&)) {
    return entry<HouseLinePage, HouseLinePageWidget>([kind, view](const C& c) {
        return std::make_unique<HouseLinePage>(c.document, kind, view(c), c.points, c.lineFields);
    });
}
SheetPageEntry lineRandomiser(ObjectKind kind) {
    return entry<LineRandomiserPage, LineRandomiserPageWidget>(
        [kind](const C& c) { return std::make_unique<LineRandomiserPage>(c.document, kind); });
}
SheetPageEntry objectLine(ObjectKind kind, SheetView* (*view)(const C&)) {
    return entry<ObjectLinePage, ObjectLinePageWidget>([kind, view](const C& c) {
        // Every kind but XmlObject takes the library object, so a new kind passed here would land
        // there too.
        const LinedObject& object = kind == ObjectKind::XmlObject ? c.xmlObject : c.libraryObject;
        return std::make_unique<ObjectLinePage>(c.document, kind, object, view(c), c.points, c.lineFields);
    });
}
SheetPageEntry rotatePrefs() {
    return entry<RotatePrefsPage, RotatePrefsPageWidget>(
        [](const C& c) { return std::make_unique<RotatePrefsPage>(c.document); });
}

SheetPageEntry netSync() {
    return entry<NetSyncPage, NetSyncPageWidget>(
        [](const C& c) { return std::make_unique<NetSyncPage>(c.document); });
}

// Has the signature the helpers expect, so they can call view(c) without testing the function
// pointer; the page then receives a null view.
SheetView* noView(const C&) {
    return nullptr;
}
SheetView* previewView(const C& c) {
    return c.previewView;
}

} // namespace

// The helpers get noView here, so their pages have no view to preview in even when the context
// carries one. Only GeneralPage is given a view, the context's bitmapView.
std::vector<SheetPageEntry> preferencesPages() {
    return {
        entry<GeneralPage, GeneralPageWidget>(
            [](const C& c) { return std::make_unique<GeneralPage>(c.document, c.bitmapView); }),
        entry<HousesPage, HousesPageWidget>(
            [](const C& c) { return std::make_unique<HousesPage>(c.document); }),
        entry<VegetationPage, VegetationPageWidget>(
            [](const C& c) { return std::make_unique<VegetationPage>(c.document); }),
        entry<LibraryPage, LibraryPageWidget>(
            [](const C& c) { return std::make_unique<LibraryPage>(c.document, c.xmlFolder); }),
        forestDetection(noView),
        optimiseVeg(noView),
        polygonTrees(noView),
        houseLine(ObjectKind::House, noView),
        houseLine(ObjectKind::RowHouse, noView),
        objectLine(ObjectKind::LibObject, noView),
        objectLine(ObjectKind::XmlObject, noView),
        rotatePrefs(),
        entry<XmlObjectsPage, XmlObjectsPageWidget>(
            [](const C& c) { return std::make_unique<XmlObjectsPage>(c.document); }),
        entry<ColoursPage, ColoursPageWidget>(
            [](const C& c) { return std::make_unique<ColoursPage>(c.document); }),
        netSync(),
    };
}

std::vector<SheetPageEntry> netSyncSheetPages() {
    return {netSync()};
}

std::vector<SheetPageEntry> toolSheetPages(ToolSheet sheet) {
    switch (sheet) {
    case ToolSheet::ForestDetection:
        return {forestDetection(previewView), entry<FineTuningPage, FineTuningPageWidget>([](const C& c) {
                    return std::make_unique<FineTuningPage>(c.document);
                })};
    case ToolSheet::VegOptimisation:
        return {optimiseVeg(previewView)};
    case ToolSheet::PolygonTrees:
        return {polygonTrees(previewView)};
    case ToolSheet::HouseLine:
        // Both entries need the same kind, so that the line page and its randomiser deal with one
        // kind of object.
        return {houseLine(ObjectKind::House, previewView), lineRandomiser(ObjectKind::House)};
    case ToolSheet::RowHouseLine:
        return {houseLine(ObjectKind::RowHouse, previewView), lineRandomiser(ObjectKind::RowHouse)};
    case ToolSheet::LibObjectLine:
        return {objectLine(ObjectKind::LibObject, previewView)};
    case ToolSheet::XmlObjectLine:
        return {objectLine(ObjectKind::XmlObject, previewView)};
    }
    // Reached only by a value with no case above; the sheet then has no pages.
    return {};
}

std::vector<SheetPageEntry> rotateSheetPages() {
    // RotatePage is given the view itself rather than a pointer, so previewView must not be null
    // when this lambda runs.
    return {entry<RotatePage, RotatePageWidget>(
                [](const C& c) { return std::make_unique<RotatePage>(c.document, *c.previewView); }),
            rotatePrefs()};
}

} // namespace sylva

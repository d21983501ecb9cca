// File > Import Vector Data... and File > Export GeoJSON... in the editor window.
#include "core/vector/tilearea.h"
#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/mainwindow.h"
#include "gui/vector/vectorimportdialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"
#include "modaldialogs.h"

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace sylva {
namespace {

using guitest::onNextModal;
using guitest::TileFolder;

// A GeoJSON polygon of the rectangle between two tile points of the fixture tile.
std::string polygon(const char* tag, const char* value, double x0, double y0, double x1, double y1) {
    // The result is dereferenced unchecked, so the fixture's name has to be one that ofTileName
    // can read.
    const TileArea area = *TileArea::ofTileName(TileFolder::name);
    std::string ring;
    // Five points for four corners: a GeoJSON ring has to end on the point it starts with.
    const double corners[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (const auto& corner : corners) {
        const GeoPoint point =
            area.toGeographic(TilePoint{static_cast<float>(corner[0]), static_cast<float>(corner[1])});
        // Room enough for one point: the longest, with a comma before it, -180 and -90, takes 4
        // signs, 15 and 14 characters and the closing zero, 34 in all.
        char text[80];
        // GeoJSON puts longitude before latitude. The ring is still empty at the first corner, so
        // that one gets no comma before it.
        std::snprintf(text, sizeof text, "%s[%.10f,%.10f]", ring.empty() ? "" : ",", point.longitude,
                      point.latitude);
        ring += text;
    }
    return std::string("{\"type\":\"Feature\",\"properties\":{\"") + tag + "\":\"" + value +
           "\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[" + ring + "]]}}";
}

// Runs the import dialog and the export against a small map written beside the fixture tile. The
// file chooser is replaced by a function that answers at once and notes what it was asked.
class VectorImportWindowTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        map = folder.bitmap.parent_path() / "map.geojson";
        // The stream is a temporary and closes at the end of this statement, so the map is
        // complete on disk before a test opens it. It holds one forest and one building, which the
        // counts in the tests rely on.
        std::ofstream(map) << "{\"type\":\"FeatureCollection\",\"features\":["
                           << polygon("landuse", "forest", 0.1, 0.1, 0.6, 0.6) << ","
                           << polygon("building", "yes", 0.8, 0.8, 0.815, 0.81) << "]}";
        openWindow();
        openFixtureTile();
        // An export is answered with objects.geojson and any other choice with the map. The order
        // of calls is kept in chosen, the place each one started from in starts.
        window->chooseFile = [this](FileChoice choice, const QString& start) {
            chosen.push_back(choice);
            starts.push_back(start);
            return QString::fromStdString(
                (choice == FileChoice::ExportGeoJson ? folder.bitmap.parent_path() / "objects.geojson" : map)
                    .string());
        };
    }

    std::filesystem::path map;
    std::vector<FileChoice> chosen;
    std::vector<QString> starts;
};

TEST_F(VectorImportWindowTest, TheDialogPreviewsTheImportAndOkKeepsItAsOneUndoStep) {
    // A reference to the view's tile, not a copy: the same name shows the preview while the dialog
    // is open and the result after it has closed. The lambda below has a parameter of the same
    // name that hides it.
    const AutogenTile& tile = window->view()->tile();
    test::arrange(window->document(),
                  [&](AutogenTile& tile) { tile.addHouse(test::squareAt(0.2f, 0.8f, 0.02f)); });
    std::size_t previewedHouses = 0;
    std::size_t previewedAreas = 0;
    // Set up before the action is triggered, because a modal dialog holds up its caller until it
    // closes. The locals captured by reference are still alive then, as the trigger follows in the
    // same scope.
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        // Without a name, findChild returns the first push button it finds, so this depends on
        // Browse coming before the other buttons among the dialog's children.
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); // Browse...
        ASSERT_EQ(dialog->layerList()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog->layerList()->topLevelItem(0)->text(0), "map");
        // The two features of the map, the forest and the building, are counted together in one
        // layer.
        EXPECT_EQ(dialog->layerList()->topLevelItem(0)->text(1), "2");
        EXPECT_EQ(dialog->forestFilterEdit()->text(), "landuse = 'forest' OR \"natural\" = 'wood'");
        // The file on the first line, then what it adds.
        EXPECT_TRUE(dialog->summaryLabel()->text().section(QLatin1Char('\n'), 1).startsWith("Added "));
        // Copied while the dialog is open, so that the preview can be compared with what remains
        // after OK.
        previewedHouses = tile.houses.size();
        previewedAreas = tile.vegAreas.size();
        guitest::pressOk(dialog);
    });
    window->action("importVectorData")->trigger();
    EXPECT_EQ(chosen, std::vector<FileChoice>{FileChoice::ImportVectorData});
    // One house was arranged on the tile, the other is the building from the map.
    EXPECT_EQ(previewedHouses, 2u) << "the preview shows the house on the tile";
    EXPECT_GT(previewedAreas, 0u);
    EXPECT_EQ(tile.houses.size(), 2u);
    // The same count as in the preview, so OK keeps the previewed areas and does not add them a
    // second time.
    EXPECT_EQ(tile.vegAreas.size(), previewedAreas);
    // The text after << is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    window->action("undo")->trigger();
    // A single undo takes back the imported building and the areas together, and the house
    // arranged earlier remains.
    EXPECT_EQ(tile.houses.size(), 1u);
    EXPECT_TRUE(tile.vegAreas.empty());
}

TEST_F(VectorImportWindowTest, CancelAndABadFilterLeaveTheTileAsItWas) {
    const AutogenTile& tile = window->view()->tile();
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        dialog->openFile(QString::fromStdString(map.string()));
        // Opening the file is enough for the preview to reach the tile; no button has been pressed
        // yet.
        EXPECT_FALSE(tile.vegAreas.empty());
        guitest::typeInto(dialog->buildingFilterEdit(), "building = = 'yes'");
        // The Return key applies the typed filter, and the next lines expect its effect at once.
        QTest::keyClick(dialog->buildingFilterEdit(), Qt::Key_Return);
        EXPECT_TRUE(tile.vegAreas.empty()) << "a filter that fails shows nothing";
        // With OK disabled, a filter that failed cannot be accepted as an import of nothing.
        EXPECT_FALSE(dialog->buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        guitest::typeInto(dialog->buildingFilterEdit(), "building IS NOT NULL");
        QTest::keyClick(dialog->buildingFilterEdit(), Qt::Key_Return);
        // A valid filter brings the preview back: the tile had no house of its own here, so the
        // one counted is the building.
        EXPECT_EQ(tile.houses.size(), 1u);
        dialog->reject();
    });
    window->action("importVectorData")->trigger();
    // Cancel has to take back the preview that was on the tile a moment ago, and the document must
    // not count as modified because of it.
    EXPECT_TRUE(tile.houses.empty());
    EXPECT_TRUE(tile.vegAreas.empty());
    EXPECT_FALSE(window->view()->document().isModified());
    // Needed before front(), which is undefined on an empty vector.
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front(),
              map.string() +
                  "\nThe map data cannot be sorted by this filter, which is no valid OGR attribute "
                  "filter:\nbuilding = = 'yes'");
}

TEST_F(VectorImportWindowTest, EveryLayerShowsItsFeatureCountAndTheLastFileIsOfferedAgain) {
    // OpenStreetMap's driver cannot count its layers without reading them.
    const TileArea area = *TileArea::ofTileName(TileFolder::name);
    std::string nodes;
    std::string ways;
    // Nodes and ways share one run of numbers: the forest gets nodes 1 to 3 and way 4, the
    // building nodes 5 to 7 and way 8.
    long id = 1;
    for (const char* tag : {"<tag k=\"landuse\" v=\"forest\"/>", "<tag k=\"building\" v=\"yes\"/>"}) {
        const long first = id;
        for (const auto& [x, y] : {std::pair{0.2, 0.2}, {0.3, 0.2}, {0.3, 0.3}}) {
            // The first id also sets the triangles apart: x is moved by 0.1 for the forest, giving
            // 0.3 to 0.4, and by 0.5 for the building, giving 0.7 to 0.8.
            const GeoPoint point =
                area.toGeographic(TilePoint{static_cast<float>(x + first / 10.0), static_cast<float>(y)});
            nodes += "<node id=\"" + std::to_string(id++) + "\" lat=\"" + std::to_string(point.latitude) +
                     "\" lon=\"" + std::to_string(point.longitude) + "\"/>\n";
        }
        // The first node is named again at the end to close the way. Closed ways with these tags
        // are read as areas, so both are expected under multipolygons and none under lines.
        ways += "<way id=\"" + std::to_string(id++) + "\"><nd ref=\"" + std::to_string(first) +
                "\"/><nd ref=\"" + std::to_string(first + 1) + "\"/><nd ref=\"" + std::to_string(first + 2) +
                "\"/><nd ref=\"" + std::to_string(first) + "\"/>" + tag + "</way>\n";
    }
    const std::filesystem::path osm = folder.bitmap.parent_path() / "map.osm";
    std::ofstream(osm) << "<?xml version=\"1.0\"?>\n<osm version=\"0.6\">\n" << nodes << ways << "</osm>\n";
    const QString osmPath = QString::fromStdString(osm.string());
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        // No file has been imported in this window yet, so there is none to offer.
        EXPECT_TRUE(dialog->fileEdit()->text().isEmpty());
        dialog->openFile(osmPath);
        // Keyed by layer name, so the comparison does not depend on the order in which the layers
        // are listed.
        std::map<QString, QString> counts;
        for (int i = 0; i < dialog->layerList()->topLevelItemCount(); ++i) {
            counts[dialog->layerList()->topLevelItem(i)->text(0)] =
                dialog->layerList()->topLevelItem(i)->text(1);
        }
        // Empty layers have to show 0 too, not a blank or a mark for an unknown count. The nodes
        // carry no tags of their own, so they do not appear as points.
        EXPECT_EQ(counts, (std::map<QString, QString>{{"points", "0"},
                                                      {"lines", "0"},
                                                      {"multilinestrings", "0"},
                                                      {"multipolygons", "2"},
                                                      {"other_relations", "0"}}));
        // The dialog is cancelled, yet the next one has to offer this file: it is remembered on
        // opening, not on OK.
        dialog->reject();
    });
    window->action("importVectorData")->trigger();
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        EXPECT_EQ(dialog->fileEdit()->text(), osmPath);
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); // Browse...
        dialog->reject();
    });
    window->action("importVectorData")->trigger();
    // One entry in all: openFile in the first dialog does not ask the chooser, so just the Browse
    // click in the second one was noted.
    EXPECT_EQ(starts, std::vector<QString>{osmPath}) << "Browse starts at the last file";
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(VectorImportWindowTest, NothingMovesWhenTheResultAppears) {
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        const std::vector<QWidget*> parts{dialog->fileEdit(),         dialog->layerList(),
                                          dialog->forestFilterEdit(), dialog->buildingFilterEdit(),
                                          dialog->summaryLabel(),     dialog->buttons()};
        // Pending events are handled first, so that a layout change still waiting in the queue is
        // done before the positions are read. The dialog's own rectangle comes first, to catch a
        // window that grows.
        auto geometries = [&] {
            QApplication::processEvents();
            std::vector<QRect> placed{dialog->geometry()};
            for (QWidget* part : parts) {
                placed.push_back(part->geometry());
            }
            return placed;
        };
        const std::vector<QRect> before = geometries();
        dialog->openFile(QString::fromStdString(map.string()));
        // Without a result the positions would agree for no reason, so the text must be there
        // before they are compared.
        ASSERT_FALSE(dialog->summaryLabel()->text().isEmpty());
        EXPECT_EQ(geometries(), before);
        QLabel* summary = dialog->summaryLabel();
        // The text wrapped at the label's present width may need no more height than the label
        // has, or its last lines would be cut off.
        EXPECT_LE(summary->heightForWidth(summary->width()), summary->height()) << "the whole summary shows";
        dialog->reject();
    });
    window->action("importVectorData")->trigger();
}

TEST_F(VectorImportWindowTest, ExportGeoJsonWritesTheChosenFileWithItsExtension) {
    // Replaces the chooser from SetUp with one that returns a name without an extension, so the
    // editor has to add it.
    window->chooseFile = [this](FileChoice choice, const QString&) {
        chosen.push_back(choice);
        return QString::fromStdString((folder.bitmap.parent_path() / "objects").string());
    };
    test::arrange(window->document(),
                  [&](AutogenTile& tile) { tile.addHouse(test::squareAt(0.2f, 0.2f, 0.05f)); });
    window->action("exportGeoJson")->trigger();
    // The extension has to be on the file actually written, with nothing left under the bare name.
    EXPECT_FALSE(std::filesystem::exists(folder.bitmap.parent_path() / "objects"));
    EXPECT_EQ(chosen, std::vector<FileChoice>{FileChoice::ExportGeoJson});
    std::ifstream written(folder.bitmap.parent_path() / "objects.geojson");
    // The extra parentheses keep this from being read as a function declaration. If the file is
    // missing, the text is empty and the search below fails.
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"kind\": \"House\""), std::string::npos) << text;
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace sylva

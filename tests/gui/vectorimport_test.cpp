// File > Import Vector Data... and File > Export GeoJSON... in the editor window.
#include "core/vector/tilearea.h"
#include "gui/app/mainwindow.h"
#include "gui/vector/vectorimportdialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "modaldialogs.h"

#include <QLabel>
#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace sylva {
namespace {

using guitest::onNextModal;
using guitest::TileFolder;

// A GeoJSON polygon of the rectangle between two tile points of the fixture tile.
std::string polygon(const char* tag, const char* value, double x0, double y0, double x1, double y1) {
    const TileArea area = *TileArea::ofTileName(TileFolder::name);
    std::string ring;
    const double corners[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (const auto& corner : corners) {
        const GeoPoint point =
            area.toGeographic(TilePoint{static_cast<float>(corner[0]), static_cast<float>(corner[1])});
        char text[80];
        std::snprintf(text, sizeof text, "%s[%.10f,%.10f]", ring.empty() ? "" : ",", point.longitude,
                      point.latitude);
        ring += text;
    }
    return std::string("{\"type\":\"Feature\",\"properties\":{\"") + tag + "\":\"" + value +
           "\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[" + ring + "]]}}";
}

class VectorImportWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QSettings().clear();
        map = folder.bitmap.parent_path() / "map.geojson";
        std::ofstream(map) << "{\"type\":\"FeatureCollection\",\"features\":["
                           << polygon("landuse", "forest", 0.1, 0.1, 0.6, 0.6) << ","
                           << polygon("building", "yes", 0.8, 0.8, 0.815, 0.81) << "]}";
        window = std::make_unique<MainWindow>(messages, nullptr);
        window->resize(900, 700);
        window->show();
        window->view()->openTile(QString::fromStdString(folder.bitmap.string()));
        window->chooseFile = [this](FileChoice choice, const QString&) {
            chosen.push_back(choice);
            return QString::fromStdString(
                (choice == FileChoice::ExportGeoJson ? folder.bitmap.parent_path() / "objects.geojson" : map)
                    .string());
        };
    }

    RecordedMessages messages;
    TileFolder folder;
    std::filesystem::path map;
    std::unique_ptr<MainWindow> window;
    std::vector<FileChoice> chosen;
};

TEST_F(VectorImportWindowTest, TheDialogPreviewsTheImportAndOkKeepsItAsOneUndoStep) {
    AutogenTile& tile = window->view()->tile();
    tile.addHouse(guitest::square(0.2f, 0.8f, 0.02f));
    std::size_t previewedHouses = 0;
    std::size_t previewedAreas = 0;
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); // Browse...
        ASSERT_EQ(dialog->layerList()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog->layerList()->topLevelItem(0)->text(0), "map");
        EXPECT_EQ(dialog->layerList()->topLevelItem(0)->text(1), "2");
        EXPECT_EQ(dialog->forestFilterEdit()->text(), "landuse = 'forest' OR \"natural\" = 'wood'");
        // The file on the first line, then what it adds.
        EXPECT_TRUE(dialog->summaryLabel()->text().section(QLatin1Char('\n'), 1).startsWith("Added "));
        previewedHouses = tile.houses.size();
        previewedAreas = tile.vegAreas.size();
        guitest::pressOk(dialog);
    });
    window->action(Command::ImportVectorData)->trigger();
    EXPECT_EQ(chosen, std::vector<FileChoice>{FileChoice::ImportVectorData});
    EXPECT_EQ(previewedHouses, 2u) << "the preview shows the house on the tile";
    EXPECT_GT(previewedAreas, 0u);
    EXPECT_EQ(tile.houses.size(), 2u);
    EXPECT_EQ(tile.vegAreas.size(), previewedAreas);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    window->action(Command::Undo)->trigger();
    EXPECT_EQ(tile.houses.size(), 1u);
    EXPECT_TRUE(tile.vegAreas.empty());
}

TEST_F(VectorImportWindowTest, CancelAndABadFilterLeaveTheTileAsItWas) {
    AutogenTile& tile = window->view()->tile();
    onNextModal<VectorImportDialog>([&](VectorImportDialog* dialog) {
        dialog->openFile(QString::fromStdString(map.string()));
        EXPECT_FALSE(tile.vegAreas.empty());
        guitest::typeInto(dialog->buildingFilterEdit(), "building = = 'yes'");
        QTest::keyClick(dialog->buildingFilterEdit(), Qt::Key_Return);
        EXPECT_TRUE(tile.vegAreas.empty()) << "a filter that fails shows nothing";
        EXPECT_FALSE(dialog->buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        guitest::typeInto(dialog->buildingFilterEdit(), "building IS NOT NULL");
        QTest::keyClick(dialog->buildingFilterEdit(), Qt::Key_Return);
        EXPECT_EQ(tile.houses.size(), 1u);
        dialog->reject();
    });
    window->action(Command::ImportVectorData)->trigger();
    EXPECT_TRUE(tile.houses.empty());
    EXPECT_TRUE(tile.vegAreas.empty());
    EXPECT_FALSE(window->view()->document().isModified());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front(),
              map.string() +
                  "\nThe map data cannot be sorted by this filter, which is no valid OGR attribute "
                  "filter:\nbuilding = = 'yes'");
}

TEST_F(VectorImportWindowTest, ExportGeoJsonWritesTheChosenFile) {
    window->view()->tile().addHouse(guitest::square(0.2f, 0.2f, 0.05f));
    window->action(Command::ExportGeoJson)->trigger();
    EXPECT_EQ(chosen, std::vector<FileChoice>{FileChoice::ExportGeoJson});
    std::ifstream written(folder.bitmap.parent_path() / "objects.geojson");
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"kind\": \"House\""), std::string::npos) << text;
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace sylva

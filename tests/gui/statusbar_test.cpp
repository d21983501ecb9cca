// The status bar on a 1280-pixel screen: every hint the modes give shows whole beside the
// counters of a busy tile, and the place of the XML objects file is told by the XML count.
#include "core/view/modehint.h"
#include "core/view/statuspanes.h"
#include "gui/app/colourstatusbar.h"
#include "gui/app/mainwindow.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace sylva {
namespace {

constexpr int smallScreenWidth = 1280;

class StatusBarTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        openWindow({smallScreenWidth, 720});
        openFixtureTile();
        static_cast<void>(view().paintedImage());
    }

    // The largest counts of a tile the simulator shows whole (the panes grow with the digits).
    void showBusyCounters() {
        const ObjectCounts busy{
            .houses = 100, .rowHouses = 100, .libObjects = 100, .vegAreas = 600, .xmlObjects = 999};
        for (const PaneText& pane : counterPanes(busy)) {
            bar().setPane(pane.pane, QString::fromStdString(pane.text), pane.colour);
        }
        bar().setPane(StatusPane::Cursor, QString::fromStdString(cursorPaneText(0.9999f, 0.9999f)),
                      paneBlack);
    }

    ColourStatusBar& bar() { return *window->colourStatusBar(); }
};

TEST_F(StatusBarTest, EveryModeHintShowsWholeOnA1280PixelScreen) {
    ASSERT_EQ(window->width(), smallScreenWidth);
    showBusyCounters();
    QLabel* hint = bar().findChild<QLabel*>(QStringLiteral("modeHint"));
    ASSERT_NE(hint, nullptr);
    const std::vector<std::string_view> every = everyModeHint();
    const std::set<std::string_view> hints(every.begin(), every.end());
    EXPECT_GT(hints.size(), 15u);
    for (std::string_view text : hints) {
        bar().showModeHint(QString::fromUtf8(text));
        bar().layout()->activate();
        QApplication::processEvents();
        EXPECT_EQ(window->width(), smallScreenWidth) << text;
        EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->contentsRect().width())
            << text << " (room left: " << hint->contentsRect().width() << ")";
    }
}

// The counters are set after every paint; the place of the file stays in the count's tooltip.
TEST_F(StatusBarTest, TheXmlCountKeepsTellingWhereTheXmlObjectsFileIs) {
    const QString file = QString::fromStdString(
        (folder.bitmap.parent_path() / (std::string(guitest::TileFolder::name) + "xm.xml")).string());
    showBusyCounters();
    static_cast<void>(view().paintedImage());
    EXPECT_EQ(bar().paneLabel(StatusPane::XmlObjects)->toolTip(),
              QStringLiteral("XML objects file beside the tile:\n") + file);
    EXPECT_TRUE(bar().paneLabel(StatusPane::Houses)->toolTip().isEmpty());
}

} // namespace
} // namespace sylva

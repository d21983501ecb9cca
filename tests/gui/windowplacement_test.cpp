// The editor window on the screen it opens on: the first window fits, and a saved size larger
// than the screen comes back clipped to it.
#include "core/platform/messages.h"
#include "gui/app/mainwindow.h"
#include "mainwindowfixture.h"

#include <QScreen>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace sylva {
namespace {

// The whole window lies on the available area of its screen, and so does its status bar, except
// that a screen narrower than the window's bars leaves their right end beyond it.
void expectOnItsScreen(const MainWindow& window) {
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    SCOPED_TRACE(std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at " +
                 std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " on " +
                 std::to_string(available.width()) + "x" + std::to_string(available.height()));
    EXPECT_GE(frame.top(), available.top());
    EXPECT_LE(frame.bottom(), available.bottom());
    EXPECT_GE(frame.left(), available.left());
    if (window.minimumSizeHint().width() <= available.width()) {
        EXPECT_LE(frame.right(), available.right());
    } else {
        EXPECT_EQ(window.width(), window.minimumSizeHint().width());
    }
    const QStatusBar* status = window.statusBar();
    EXPECT_TRUE(available.contains(status->mapToGlobal(status->rect().bottomLeft())));
}

using WindowPlacementTest = guitest::MainWindowFixture;

TEST_F(WindowPlacementTest, TheFirstWindowFitsItsScreen) {
    MainWindow window(messages, nullptr);
    window.show();
    expectOnItsScreen(window);
}

TEST_F(WindowPlacementTest, ARestoredSizeIsClippedToTheAvailableScreen) {
    {
        MainWindow large(messages, nullptr);
        large.show();
        const QRect available = large.screen()->availableGeometry();
        large.setGeometry(available.x() + 200, available.y() + 100, available.width() * 2,
                          available.height() * 2);
        ASSERT_TRUE(large.close());
    }
    MainWindow window(messages, nullptr);
    window.show();
    expectOnItsScreen(window);
    EXPECT_LT(window.height(), window.screen()->availableGeometry().height() + 1);
}

} // namespace
} // namespace sylva

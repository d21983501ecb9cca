// The main window a GUI test drives, set up one way for every suite: the window layouts and
// recent tiles another test stored are cleared, the window is built over the test's messages and
// shown at a known size, and a tile folder of the test's own lies beside it.
#pragma once

#include "core/platform/messages.h"
#include "core/settings/settingsfile.h"
#include "gui/app/mainwindow.h"
#include "guifixture.h"

#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

class QAction;

namespace sylva {

class TileView;
class AutogenTile;

namespace guitest {

// How long showing the window waits: a test that reads the screen or sends keys needs the
// window exposed or active.
enum class WaitFor { Nothing, Exposed, Active };

// Where the secret key lies when the test has a Sylva.ini of its own.
enum class KeyFolder { Working, Home };

class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture();
    void TearDown() override;

    static constexpr QSize windowSize{900, 700};

    // The window built, and shown at `size` (an empty size leaves the window to place itself).
    void openWindow(QSize size = windowSize, WaitFor wait = WaitFor::Nothing);
    // The window built but not shown yet.
    void buildWindow();
    void showWindow(QSize size = windowSize, WaitFor wait = WaitFor::Nothing);
    // From the next window built on, Sylva.ini is read and written in `workingFolder`, the secret
    // key in `keyFolder`; without this no settings file is read or written.
    void useWorkingFolder(KeyFolder keyFolder = KeyFolder::Working);
    // The settings environment windows are built with; null without a working folder.
    const SettingsEnvironment* windowEnvironment() const;
    void openFixtureTile();

    TileView& view();
    const AutogenTile& tile();
    QAction* action(std::string_view id);

    // The messages the window shows through; a test that wants real message boxes gives its own.
    virtual Messages& windowMessages() { return messages; }

    RecordedMessages messages;
    TileFolder folder;
    QTemporaryDir workingFolder;
    QTemporaryDir home;
    SettingsEnvironment environment;
    std::unique_ptr<MainWindow> window;

  private:
    bool withWorkingFolder_ = false;
};

} // namespace guitest
} // namespace sylva

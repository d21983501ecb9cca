/*
 * Builds, shows and destroys the main window for a GUI test. Stored settings are cleared on
 * construction, before a window can read them. openWindow() runs buildWindow() and then
 * showWindow(); the view, tile and action helpers dereference `window`, so they need a built one.
 */
#include "mainwindowfixture.h"

#include "gui/view/tileview.h"

#include <QSettings>
#include <QTest>

namespace sylva::guitest {

MainWindowFixture::MainWindowFixture() {
    QSettings().clear();
}

// Before the members it may still use (its messages, the tile folder) go.
void MainWindowFixture::TearDown() {
    window.reset();
}

void MainWindowFixture::openWindow(QSize size, WaitFor wait) {
    buildWindow();
    showWindow(size, wait);
}

void MainWindowFixture::buildWindow() {
    // On a second call the new window is constructed before the old one is destroyed, so both
    // exist briefly.
    window = std::make_unique<MainWindow>(windowMessages(), windowEnvironment());
}

void MainWindowFixture::showWindow(QSize size, WaitFor wait) {
    // One side of zero or less makes a QSize empty, so 900 by 0 also skips the resize.
    if (!size.isEmpty())
        window->resize(size);
    window->show();
    switch (wait) {
    case WaitFor::Nothing:
        break;
    case WaitFor::Exposed:
        // A failure returns from this function only; the calling test continues unless it checks
        // HasFatalFailure().
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        break;
    case WaitFor::Active:
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        break;
    }
}

void MainWindowFixture::useWorkingFolder(KeyFolder keyFolder) {
    withWorkingFolder_ = true;
    environment.workingFolder = workingFolder.path().toStdString();
    const QString keys = keyFolder == KeyFolder::Home ? home.path() : workingFolder.path();
    // Only the path is set here; no key file is created.
    environment.secretKeyFile = (keys + QStringLiteral("/secret.key")).toStdString();
}

const SettingsEnvironment* MainWindowFixture::windowEnvironment() const {
    return withWorkingFolder_ ? &environment : nullptr;
}

void MainWindowFixture::openFixtureTile() {
    view().openTile(QString::fromStdString(folder.bitmap.string()));
}

TileView& MainWindowFixture::view() {
    return *window->view();
}

const AutogenTile& MainWindowFixture::tile() {
    return view().tile();
}

QAction* MainWindowFixture::action(std::string_view id) {
    return window->action(id);
}

} // namespace sylva::guitest

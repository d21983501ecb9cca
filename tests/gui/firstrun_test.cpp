// The editor's first start in a folder of its own, without settings and without the simulator: it
// comes up without a modal message, writes nothing into the folder, and its bars say that there is
// no object library and offer to set it.
#include "gui/app/colourstatusbar.h"
#include "gui/app/dialogbar.h"
#include "gui/app/librarynotice.h"
#include "gui/app/mainwindow.h"
#include "gui/settings/editorsheets.h"
#include "gui/settings/preferencesdialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace sylva {
namespace {

class FirstRunTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        useWorkingFolder(guitest::KeyFolder::Home);
        openWindow({1000, 700}, guitest::WaitFor::Exposed);
        if (HasFatalFailure())
            return;
        window->openStartupTile(QDir(workingFolder.path()));
        QCoreApplication::processEvents();
    }
    QStringList filesInWorkingFolder() const {
        return QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(FirstRunTest, StartingInAnEmptyFolderShowsNoMessageAndWritesNothing) {
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(filesInWorkingFolder().isEmpty())
        << filesInWorkingFolder().join(QStringLiteral(", ")).toStdString();
    for (LibraryNotice* notice :
         {window->colourStatusBar()->libraryNotice(), window->dialogBar()->libraryNotice()}) {
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text()->text(), "No object library found");
        EXPECT_EQ(notice->setFolder()->text(), "Set the simulator folder...");
    }
}

TEST_F(FirstRunTest, SetTheSimulatorFolderOpensThePreferencesAtTheLibraryPage) {
    QString shownPage;
    window->sheets().runDialog = [&](QDialog& dialog) {
        auto& sheet = static_cast<PreferencesDialog&>(dialog);
        shownPage = sheet.tabs()->tabText(sheet.tabs()->currentIndex());
        return static_cast<int>(QDialog::Rejected);
    };
    QTest::mouseClick(window->dialogBar()->libraryNotice()->setFolder(), Qt::LeftButton);
    EXPECT_EQ(shownPage, "Library objects");
    shownPage.clear();
    QTest::mouseClick(window->colourStatusBar()->libraryNotice()->setFolder(), Qt::LeftButton);
    EXPECT_EQ(shownPage, "Library objects");
    // Cancel changed no setting, so the folder still has no settings file.
    EXPECT_TRUE(filesInWorkingFolder().isEmpty());
}

// Once the user opens a tile the folder keeps its settings, and the status bar says where the tile's
// XML objects are read and written: by default beside the tile.
TEST_F(FirstRunTest, OpeningATileWritesTheSettingsAndShowsWhereItsXmlObjectsFileIs) {
    window->view()->openTile(QString::fromStdString(folder.bitmap.string()));
    EXPECT_TRUE(QFileInfo::exists(workingFolder.path() + QStringLiteral("/Sylva.ini")));
    const std::filesystem::path xmlFile = folder.bitmap.parent_path() / "003321112320000xm.xml";
    EXPECT_EQ(window->colourStatusBar()->xmlObjectsFile()->text(), "XML beside the tile");
    EXPECT_EQ(window->colourStatusBar()->xmlObjectsFile()->toolTip().toStdString(), xmlFile.string());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

} // namespace
} // namespace sylva

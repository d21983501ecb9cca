// The editor's first start in a folder of its own, without settings and without the simulator: it
// comes up without a modal message, writes nothing into the folder, and its bars say that there is
// no object library and offer to set it.
#include "core/view/modehint.h"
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
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>

namespace sylva {
namespace {

class FirstRunTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        useWorkingFolder(guitest::KeyFolder::Home);
        // Wide enough for the notice in both bars beside every mode hint.
        openWindow({1920, 1000}, guitest::WaitFor::Exposed);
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

// On a 1280-pixel screen the status bar has no room for the notice beside the longest hint: the
// hint keeps its room and the dialog bar alone says it, until the window is wide enough again.
TEST_F(FirstRunTest, TheNoticeLeavesTheStatusBarWhereTheHintsNeedItsRoom) {
    LibraryNotice* inStatusBar = window->colourStatusBar()->libraryNotice();
    for (const auto& [width, shown] : {std::pair{1280, false}, std::pair{1920, true}}) {
        window->resize(width, 700);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->width(), width);
        EXPECT_EQ(inStatusBar->isVisible(), shown) << width;
        EXPECT_TRUE(window->dialogBar()->libraryNotice()->isVisible()) << width;
        QLabel* hint = window->colourStatusBar()->findChild<QLabel*>(QStringLiteral("modeHint"));
        for (std::string_view text : everyModeHint()) {
            window->colourStatusBar()->showModeHint(QString::fromUtf8(text));
            window->colourStatusBar()->layout()->activate();
            EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->contentsRect().width())
                << width << ": " << text;
        }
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

// Without a simulator folder no library path is made up from it: OK on the library page looks for
// nothing at the root of the file system and says nothing the bars do not say already.
TEST_F(FirstRunTest, PreferencesOkWithoutASimulatorFolderLooksForNoLibrary) {
    EXPECT_TRUE(window->document().session().settings.libObjectsXmlFile.empty());
    window->sheets().runDialog = [](QDialog& dialog) {
        dialog.accept();
        return dialog.result();
    };
    QTest::mouseClick(window->colourStatusBar()->libraryNotice()->setFolder(), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(window->colourStatusBar()->libraryNotice()->isVisible());
}

// Once the user opens a tile the folder keeps its settings, and the status bar says where the tile's
// XML objects are read and written: by default beside the tile.
TEST_F(FirstRunTest, OpeningATileWritesTheSettingsAndShowsWhereItsXmlObjectsFileIs) {
    window->view()->openTile(QString::fromStdString(folder.bitmap.string()));
    EXPECT_TRUE(QFileInfo::exists(workingFolder.path() + QStringLiteral("/Sylva.ini")));
    const std::filesystem::path xmlFile = folder.bitmap.parent_path() / "003321112320000xm.xml";
    EXPECT_EQ(window->colourStatusBar()->paneLabel(StatusPane::XmlObjects)->toolTip().toStdString(),
              "XML objects file beside the tile:\n" + xmlFile.string());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

} // namespace
} // namespace sylva

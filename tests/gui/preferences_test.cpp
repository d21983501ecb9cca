// The settings dialogs on the real window: each sheet opened from its command, a control changed
// through its widget, then OK or Cancel, with Sylva.ini and the tile checked afterwards.
#include "core/platform/errortext.h"
#include "core/preferences/forestdetectionpage.h"
#include "core/settings/settingsfile.h"
#include "core/tools/rotatetool.h"
#include "fixtures/filesizelimit.h"
#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/maintoolbar.h"
#include "gui/app/mainwindow.h"
#include "gui/netsync/netsyncdialog.h"
#include "gui/settings/editorsheets.h"
#include "gui/settings/netsyncpagewidget.h"
#include "gui/settings/preferencesdialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"
#include "modaldialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace sylva {
namespace {

using guitest::TileFolder;
using test::squareAt;

// Drives the sheets without a blocking event loop. SetUp() puts its own function in place of the
// window's runDialog; that function shows the dialog, hands it to the test's drive and then
// accepts or rejects it by pressOk. A test therefore sets drive and pressOk first, triggers a
// command, and finds the sheet already closed when the trigger returns. Checks on widgets belong
// inside drive; checks on settings, tile and Sylva.ini come after the trigger.
class PreferencesTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        // Set before the window is opened, so the window reads and writes the Sylva.ini in the
        // folder that ini() looks at.
        useWorkingFolder();
        openWindow(windowSize, guitest::WaitFor::Exposed);
        // A fatal assertion inside a helper ends only that helper, so SetUp() has to stop here
        // itself before it uses a window that may not have opened.
        if (HasFatalFailure())
            return;
        // The simulator's library is missing here; that report is not the tests' business.
        messages.shown.clear();
        // Captures only this, so drive and pressOk are read when a sheet opens; a test can change
        // them between two commands.
        window->sheets().runDialog = [this](QDialog& dialog) {
            ++dialogsRun;
            dialog.show();
            QCoreApplication::processEvents();
            // Null for a dialog that is not a PreferencesDialog; titles then keeps the pages of
            // the sheet before it.
            auto* sheet = qobject_cast<PreferencesDialog*>(&dialog);
            if (sheet != nullptr) {
                titles.clear();
                for (int i = 0; i < sheet->tabs()->count(); ++i) {
                    titles << sheet->tabs()->tabText(i);
                }
            }
            drive(dialog);
            // Lets queued work caused by drive run before the sheet is closed.
            QCoreApplication::processEvents();
            // A drive may have closed the dialog itself, for example with Return or reject(); its
            // own result then stands.
            if (dialog.isVisible()) {
                pressOk ? dialog.accept() : dialog.reject();
            }
            return dialog.result();
        };
    }

    // Fills the whole tile with one dark green, which the forest detection takes as forest. It has
    // to run before openFixtureTile(), which is what loads the bitmap.
    void useForestBitmap() {
        guitest::writeBytes(folder.bitmap,
                            guitest::solidBmp(TileFolder::side, TileFolder::side, QColor(0x40, 0x60, 0x40)));
    }

    // A file that cannot be opened reads as an empty text. Comparing two calls therefore also
    // works while no file exists, but a check that something is absent proves little unless
    // another check finds something present.
    QString ini() {
        QFile file(workingFolder.path() + QStringLiteral("/Sylva.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    template <typename W> W* find(QDialog& dialog, const char* name) {
        W* widget = dialog.findChild<W*>(QString::fromUtf8(name));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A missing widget is reported by name and null is returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Only for dialogs known to be a PreferencesDialog, since the cast is unchecked. An unknown
    // title is reported as a failure and the page on show stays.
    static void showTab(QDialog& dialog, const QString& title) {
        QTabWidget* tabs = static_cast<PreferencesDialog&>(dialog).tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == title) {
                tabs->setCurrentIndex(i);
                return;
            }
        }
        ADD_FAILURE() << title.toStdString();
    }
    // Clicks the points of a line or polygon into the view and finishes it with the right button
    // at `end`.
    void drawShape(std::initializer_list<TilePoint> points, TilePoint end) {
        for (TilePoint v : points) {
            const ScreenPoint p = view().geometry().tileToScreen(v);
            // Moves the pointer before each click, as a real mouse would, so the view has followed
            // it to the point by the time the button goes down.
            QTest::mouseMove(view().viewport(), {p.x, p.y});
            QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, {p.x, p.y});
        }
        const ScreenPoint p = view().geometry().tileToScreen(end);
        QTest::mouseMove(view().viewport(), {p.x, p.y});
        // The finishing click has a place of its own. A line that is to stop at its last clicked
        // point passes that point again as end.
        QTest::mouseClick(view().viewport(), Qt::RightButton, {}, {p.x, p.y});
    }
    // Types a new text into an edit as the user would, ending with the focus leaving it.
    static void retype(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Leaving the field is what makes a QLineEdit emit editingFinished; the typed keys alone
        // do not, and the pages couple and check their controls at that moment.
        edit->clearFocus();
    }

    // What the test does with the open sheet. The default leaves it untouched, so only pressOk
    // counts.
    std::function<void(QDialog&)> drive = [](QDialog&) {};
    // How a sheet that drive left open is closed: true accepts it, false rejects it.
    bool pressOk = true;
    // Counts the dialogs run since the test began, or since a test that checks several commands
    // set it back to 0.
    int dialogsRun = 0;
    // Page titles of the last PreferencesDialog run. They stay after it has closed, so they mean
    // something only together with a check that a sheet did open.
    QStringList titles;
};

TEST_F(PreferencesTest, PreferencesKeyOpensTheFifteenPagesInOrder) {
    QTest::keyClick(view().viewport(), Qt::Key_P);
    ASSERT_EQ(dialogsRun, 1);
    EXPECT_EQ(titles, (QStringList{"Sylva", "Houses and row houses", "Vegetation areas", "Library objects",
                                   "Forest Detection", "Optimise Veg Areas", "Polygon Tree Placer",
                                   "House Line", "Row House Line", "Lib Object Line", "XML Object Line",
                                   "Rotate Prefs", "XML Objects", "Colours", "Net Sync"}));
}

TEST_F(PreferencesTest, TheNetsyncDialogsPreferencesAreTheNetSyncPageAlone) {
    const QString tiles = workingFolder.path() + QStringLiteral("/tiles/");
    // Handles the preferences sheet, which goes through runDialog, while the Netsync dialog around
    // it is handled by onNextModal() below. Both are in place before the command starts, because
    // the sheet opens from inside the other dialog.
    drive = [this, tiles](QDialog& dialog) {
        auto* page = dialog.findChild<NetSyncPageWidget*>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->passwordEdit()->echoMode(), QLineEdit::Password);
        // A cancelled folder choice leaves the field as it was.
        const QString before = page->directoryEdit()->text();
        page->chooseFolder = [](const QString&) { return QString(); };
        QTest::mouseClick(page->browseButton(), Qt::LeftButton);
        EXPECT_EQ(page->directoryEdit()->text(), before);
        // Stands in for the folder dialog, which would otherwise wait for a user. The path it
        // returns has to arrive unchanged in the Netsync dialog's local field.
        page->chooseFolder = [tiles](const QString&) { return tiles; };
        QTest::mouseClick(page->browseButton(), Qt::LeftButton);
        retype(page->scriptEdit(), QStringLiteral("https://sync.example/sync"));
        retype(page->passwordEdit(), QStringLiteral("open sesame"));
    };
    guitest::onNextModal<NetsyncDialog>([this, tiles](NetsyncDialog* netsync) {
        QTest::mouseClick(netsync->preferencesButton(), Qt::LeftButton);
        EXPECT_EQ(titles, QStringList{"Net Sync"});
        // The sheet has been accepted by now, and the Netsync dialog still open beneath it has to
        // show the new values without being reopened.
        EXPECT_EQ(netsync->remoteEdit()->text(), "https://sync.example/sync");
        EXPECT_EQ(netsync->localEdit()->text(), tiles);
        // Rejecting this dialog must not take back the settings, which the sheet's own OK has
        // already stored.
        netsync->reject();
    });
    action("netsync")->trigger();
    EXPECT_EQ(view().document().session().settings.netSync.pass, "open sesame");
    EXPECT_TRUE(ini().contains(QStringLiteral("Script=https://sync.example/sync")));
    // The key has to be in the file while the typed password must not be readable there; the first
    // check keeps the second from passing merely because nothing was saved.
    EXPECT_TRUE(ini().contains(QStringLiteral("Pass=")));
    EXPECT_FALSE(ini().contains(QStringLiteral("open sesame")));
}

TEST_F(PreferencesTest, OkStoresTheShownPagesSavesAndMarksTheTile) {
    openFixtureTile();
    window->recentTiles().add(QStringLiteral("/a/1su.bmp"));
    window->recentTiles().add(QStringLiteral("/a/2su.bmp"));
    window->recentTiles().add(QStringLiteral("/a/3su.bmp"));
    // Saved before the sheet opens, so the modified state checked at the end comes from the sheet
    // alone.
    ASSERT_TRUE(view().document().saveTile().ok()); // the tile now has its file
    drive = [this](QDialog& dialog) {
        retype(find<QLineEdit>(dialog, "recentFiles"), QStringLiteral("2"));
        showTab(dialog, QStringLiteral("Houses and row houses"));
        find<QSlider>(dialog, "density1")->setValue(25);
        showTab(dialog, QStringLiteral("Colours"));
        QComboBox* houseFill = find<QComboBox>(dialog, "colour0_2");
        houseFill->setCurrentIndex(6);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the signal is sent by hand.
        emit houseFill->activated(6);
    };
    action("preferences")->trigger();
    EXPECT_TRUE(ini().contains(QStringLiteral("RecentFiles=2")));
    // The stored value is the 20 the page makes of slider position 25, and the file and the tile's
    // parameters have to agree on it.
    EXPECT_TRUE(ini().contains(QStringLiteral("Density.3-5=20")));
    EXPECT_TRUE(ini().contains(QStringLiteral("HouseFill=yellow")));
    EXPECT_EQ(tile().params.houseDensity3to5, 20);
    EXPECT_TRUE(view().document().isModified()) << "the tile's parameters travel in its .agn";
    EXPECT_EQ(window->recentTiles().size(), 2);
    // Newest first: with the limit lowered to 2 the oldest of the three, 1su.bmp, drops out at
    // once.
    EXPECT_EQ(window->recentTiles().entries(), (QStringList{"/a/3su.bmp", "/a/2su.bmp"}));
}

// A Sylva.ini the disk cannot take is named with the reason; the values chosen stay in force.
TEST_F(PreferencesTest, OkWithASettingsFileThatCannotBeWrittenKeepsTheValues) {
    // The file as it was before, to show further down that the failed save left it whole and not
    // cut short.
    const QString before = ini();
    drive = [this](QDialog& dialog) { retype(find<QLineEdit>(dialog, "recentFiles"), QStringLiteral("2")); };
    {
        // Covers only the command, so the checks after the block read the file without the limit.
        test::FileSizeLimit full(64);
        action("preferences")->trigger();
    }
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Could not save the settings to\n" + environment.workingFolder +
                                       "/Sylva.ini\n" + errorText(EFBIG)});
    EXPECT_EQ(view().document().session().settings.recentFiles, 2);
    EXPECT_EQ(ini(), before);
}

TEST_F(PreferencesTest, TilePagesCoupleTheirControlsAndStoreTheTileParameters) {
    // Stands in for the file dialog and checks the filter it is asked for. From the returned path
    // the page keeps the bare name: folder and suffix go and the capitals are lowered, which gives
    // "myhouses".
    window->sheets().chooseFile = [](const QString&, const QString& filter, const QString&) {
        EXPECT_EQ(filter, QStringLiteral("Bmp files(*.bmp)"));
        return QStringLiteral("/tex/MyHouses.BMP");
    };
    drive = [this](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Houses and row houses"));
        QLineEdit* buildings = find<QLineEdit>(dialog, "houseTexture");
        EXPECT_EQ(buildings->text(), QStringLiteral("Default"));
        // The browse button has no object name, so the first "..." button on the current page is
        // taken.
        QPushButton* browse = nullptr;
        QWidget* housesPage = static_cast<PreferencesDialog&>(dialog).tabs()->currentWidget();
        for (QPushButton* button : housesPage->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("...") && browse == nullptr) {
                browse = button;
            }
        }
        ASSERT_NE(browse, nullptr);
        browse->click();
        EXPECT_EQ(buildings->text(), QStringLiteral("myhouses"));

        showTab(dialog, QStringLiteral("Vegetation areas"));
        find<QSlider>(dialog, "relativeDensity")->setValue(80);
        // The slider counts the share of the second class: at 80 the first class keeps 100 - 80 =
        // 20, and that 20 is what the tile and the file store.
        EXPECT_EQ(find<QLabel>(dialog, "relativeLabel")->text(), QStringLiteral("20/80"));
        // A minimum raised above the maximum pulls the maximum up with it, in its edit as well as
        // its slider, so the range never turns upside down.
        retype(find<QLineEdit>(dialog, "minHeight1"), QStringLiteral("30"));
        EXPECT_EQ(find<QLineEdit>(dialog, "maxHeight1")->text(), QStringLiteral("30"));
        EXPECT_EQ(find<QSlider>(dialog, "maxHeight1Slider")->value(), 30);
        // The first entry stands for type 0. With it chosen there is no mix to set, so the
        // relative density and the second type are disabled. The signal is again sent by hand.
        QComboBox* type1 = find<QComboBox>(dialog, "type1");
        type1->setCurrentIndex(0);
        emit type1->activated(0);
        EXPECT_FALSE(find<QSlider>(dialog, "relativeDensity")->isEnabled());
        EXPECT_FALSE(find<QComboBox>(dialog, "type2")->isEnabled());
    };
    action("preferences")->trigger();
    EXPECT_EQ(tile().params.houseTexture.settingValue(), "myhouses");
    EXPECT_EQ(tile().params.relativeDensity, 20);
    EXPECT_EQ(tile().params.type1MaxHeight, 30.0f);
    EXPECT_EQ(tile().params.vegetationType1, 0);
    EXPECT_TRUE(ini().contains(QStringLiteral("Houses=myhouses")));
    EXPECT_TRUE(ini().contains(QStringLiteral("Relative_Density=20")));
}

TEST_F(PreferencesTest, TheMixingPictureFollowsTheDensitySliders) {
    pressOk = false;
    drive = [this](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Vegetation areas"));
        // Class 1 takes every tree of a full overall density.
        find<QSlider>(dialog, "relativeDensity")->setValue(0);
        // Five rows of eight cells. With the slider at 0 the first class has a share of 100 - 0 =
        // 100, so each of the forty cells is a 1.
        EXPECT_EQ(find<QLabel>(dialog, "mixingPreview")->text().toStdString(),
                  "11111111\n11111111\n11111111\n11111111\n11111111\n");
    };
    action("preferences")->trigger();
}

TEST_F(PreferencesTest, CancelStoresNothing) {
    const QString before = ini();
    // Taken from the session and not written as a number, so the test does not depend on the
    // default count.
    const int recentFiles = view().document().session().settings.recentFiles;
    pressOk = false;
    drive = [this](QDialog& dialog) {
        retype(find<QLineEdit>(dialog, "recentFiles"), QStringLiteral("30"));
        // The flip takes effect while the sheet is still open, so Cancel has to undo it and not
        // merely skip storing it.
        find<QCheckBox>(dialog, "flipImage")->click();
    };
    action("preferences")->trigger();
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(view().document().session().settings.recentFiles, recentFiles);
    EXPECT_FALSE(view().document().session().settings.flipBitmap);
}

TEST_F(PreferencesTest, FlipImageTurnsTheShownBitmapAtOnceAndCancelTurnsItBack) {
    // A tile whose top half is dark and bottom half light, so a flip shows.
    std::string bmp = guitest::solidBmp(TileFolder::side, TileFolder::side, QColor(0, 0, 0));
    // The first 54 bytes are the headers of the BMP. The end, 54 + size / 2 - 27, equals 54 +
    // (size - 54) / 2 and so covers half of the pixel bytes: with 600 of them the size is 654 and
    // the loop stops at 54 + 327 - 27 = 354, after 300 bytes.
    for (std::size_t i = 54; i < 54 + bmp.size() / 2 - 27; ++i) {
        bmp[i] = static_cast<char>(0xFF); // bottom-up: the first rows are the bottom ones
    }
    guitest::writeBytes(folder.bitmap, bmp);
    openFixtureTile();
    // A pixel near the top edge, well inside one half of the picture, so that a flip swaps dark
    // for light there.
    const QRgb before = view().paintedImage().pixel(view().viewport()->width() / 2, 5);
    // Starts equal to before, so the check that the two differ fails if drive never ran.
    QRgb during = before;
    pressOk = false;
    drive = [&](QDialog& dialog) {
        find<QCheckBox>(dialog, "flipImage")->click();
        during = view().paintedImage().pixel(view().viewport()->width() / 2, 5);
    };
    action("preferences")->trigger();
    EXPECT_NE(during, before);
    EXPECT_FALSE(view().document().session().settings.flipBitmap);
    EXPECT_EQ(view().paintedImage().pixel(view().viewport()->width() / 2, 5), before)
        << "Cancel turns it back";
}

TEST_F(PreferencesTest, AnUnreadableNumberIsReportedAndTheValueKept) {
    drive = [this](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Rotate Prefs"));
        // A first valid number is committed, so the text restored after "seven" has to be the last
        // accepted 7.5 and not the value the page opened with.
        retype(find<QLineEdit>(dialog, "rotateStep"), QStringLiteral("7.5"));
        retype(find<QLineEdit>(dialog, "rotateStep"), QStringLiteral("seven"));
        EXPECT_EQ(find<QLineEdit>(dialog, "rotateStep")->text(), QStringLiteral("7.5"));
    };
    action("preferences")->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Please enter a number."});
    EXPECT_EQ(view().document().session().settings.rotate, 7.5f);
    // The file keeps six decimals, which is why 7.5 is looked for as 7.500000.
    EXPECT_TRUE(ini().contains(QStringLiteral("Rotate=7.500000")));
}

TEST_F(PreferencesTest, ReturnOnAnUnreadableNumberKeepsTheSheetOpen) {
    drive = [this](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Rotate Prefs"));
        QLineEdit* step = find<QLineEdit>(dialog, "rotateStep");
        step->setFocus();
        step->selectAll();
        QTest::keyClicks(step, QStringLiteral("seven"));
        // Return both finishes the edit and would press the sheet's OK button. The refused text
        // has to stop the second part, or the sheet would close before the user could correct it.
        QTest::keyClick(step, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Please enter a number."});
        EXPECT_EQ(step->text(), QStringLiteral("5"));
        // The restored "5" has the cursor at its end, so the typed 0 makes it 50, the value stored
        // below.
        QTest::keyClicks(step, QStringLiteral("0"));
        QTest::keyClick(step, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "a readable number lets Return press OK";
    };
    action("preferences")->trigger();
    EXPECT_EQ(view().document().session().settings.rotate, 50.0f);
}

TEST_F(PreferencesTest, ForestDetectionPreviewsAndCancelRestoresTheAreas) {
    useForestBitmap();
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) {
        // Two small areas that have to come back exactly after Cancel, although the preview
        // replaces the tile's areas while the sheet is open.
        tile.vegAreas = {squareAt(0.1f, 0.1f, 0.05f), squareAt(0.3f, 0.3f, 0.05f)};
    });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.vegAreas[1].selected = 1; });
    const ObjectList original = tile().vegAreas;
    // Filled inside drive, because the preview is gone again once the sheet has been cancelled.
    std::size_t previewed = 0;
    pressOk = false;
    drive = [&](QDialog& dialog) {
        EXPECT_EQ(titles, (QStringList{"Forest Detection", "Fine Tuning"}));
        // The preview is laid from the event loop and not within the control's own handler.
        // Waiting briefly lets a pending one run before the tile is looked at or the next control
        // is used.
        QTest::qWait(1);
        // The choice of a fixed width enables the width slider and disables the number slider, so
        // only one of the two sizes can be set.
        find<QRadioButton>(dialog, "fixedWidth")->click();
        EXPECT_TRUE(find<QSlider>(dialog, "widthSlider")->isEnabled());
        EXPECT_FALSE(find<QSlider>(dialog, "numberSlider")->isEnabled());
        // The slider holds whole numbers up to 50 while the edit takes more: 12.4 puts it at 12
        // and 250 leaves it at its upper end.
        retype(find<QLineEdit>(dialog, "width"), QStringLiteral("12.4"));
        EXPECT_EQ(find<QSlider>(dialog, "widthSlider")->value(), 12);
        retype(find<QLineEdit>(dialog, "width"), QStringLiteral("250"));
        EXPECT_EQ(find<QSlider>(dialog, "widthSlider")->value(), 50);
        QTest::qWait(1);
        previewed = tile().vegAreas.size();
    };
    action("detectForests")->trigger();
    EXPECT_GT(previewed, original.size());
    // Compares the whole lists, so a changed corner or order counts and not just the number of
    // areas.
    EXPECT_EQ(tile().vegAreas, original);
}

TEST_F(PreferencesTest, ForestDetectionOkKeepsTheAreasAsOneUndoStep) {
    useForestBitmap();
    openFixtureTile();
    drive = [&](QDialog& dialog) {
        retype(find<QLineEdit>(dialog, "threshold"), QStringLiteral("70"));
        // The slider runs against the edit: 70 in the edit is 100 - 70 = 30 on the slider. The
        // file stores the same threshold as a fraction, 0.700000.
        EXPECT_EQ(find<QSlider>(dialog, "thresholdSlider")->value(), 30);
    };
    action("detectForests")->trigger();
    EXPECT_FALSE(tile().vegAreas.empty()) << "OK keeps the last preview, also one still pending";
    EXPECT_TRUE(ini().contains(QStringLiteral("Threshold=0.700000")));
    // One undo has to take away all areas and leave the history empty, so the previews laid along
    // the way must not have become steps of their own.
    view().document().undo();
    EXPECT_TRUE(tile().vegAreas.empty());
    EXPECT_FALSE(view().document().canUndo());
}

TEST_F(PreferencesTest, LearningFromTheTilesVegetationFillsThePageAndCancelRestoresIt) {
    useForestBitmap();
    openFixtureTile();
    // The example to learn from: one square with half the tile's side, starting in its corner.
    // Without an area the search is refused, as the next test shows.
    test::arrange(view().document(), [&](AutogenTile& t) { t.vegAreas = {squareAt(0.0f, 0.0f, 0.5f)}; });
    const ObjectList original = tile().vegAreas;
    const QString threshold = QStringLiteral("65");
    QString score;
    QString learnedThreshold;
    pressOk = false;
    drive = [&](QDialog& dialog) {
        QPushButton* learn = find<QPushButton>(dialog, "learnForest");
        EXPECT_EQ(learn->text(), QStringLiteral("Learn from this tile's vegetation"));
        EXPECT_EQ(find<QLineEdit>(dialog, "threshold")->text(), threshold);
        // The click returns while the search is still running, so the state of the two buttons can
        // be checked straight after it.
        learn->click();
        EXPECT_FALSE(learn->isEnabled()) << "one search at a time";
        EXPECT_TRUE(find<QPushButton>(dialog, "cancelLearning")->isEnabled());
        QLabel* label = find<QLabel>(dialog, "learnedScore");
        // The score appears when the search has ended, so its text serves as the sign to go on.
        // The wait keeps the event loop running, which delivers the result, and gives up after 20
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !label->text().isEmpty(); }, 20000));
        score = label->text();
        EXPECT_TRUE(learn->isEnabled());
        EXPECT_EQ(find<QProgressBar>(dialog, "learningProgress")->value(), 100);
        // Copied out while the sheet is open; after Cancel there is no page left to ask.
        learnedThreshold = find<QLineEdit>(dialog, "threshold")->text();
    };
    action("detectForests")->trigger();
    EXPECT_TRUE(score.startsWith(QStringLiteral("reproduces "))) << score.toStdString();
    EXPECT_TRUE(score.endsWith(QStringLiteral(" % of your areas"))) << score.toStdString();
    EXPECT_NE(learnedThreshold, threshold) << "the page shows the learned threshold";
    EXPECT_EQ(tile().vegAreas, original) << "Cancel restores the areas";
    EXPECT_FALSE(view().document().canUndo());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PreferencesTest, LearningWithoutVegetationIsRefusedWithItsMessage) {
    useForestBitmap();
    openFixtureTile();
    pressOk = false;
    drive = [&](QDialog& dialog) {
        find<QPushButton>(dialog, "learnForest")->click();
        // The refusal too comes after the click has returned, so the message is waited for and not
        // expected at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, 20000));
        EXPECT_EQ(find<QLabel>(dialog, "learnedScore")->text(), QString());
    };
    action("detectForests")->trigger();
    // Looked up among the errors and not just among the messages shown, so the kind of the message
    // is checked with its text.
    EXPECT_EQ(messages.errors, std::vector<std::string>{
                                   "This tile has no vegetation areas to learn the forest colours from."});
}

TEST_F(PreferencesTest, TheThresholdSliderRisesUpwards) {
    drive = [&](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Forest Detection"));
        QSlider* slider = find<QSlider>(dialog, "thresholdSlider");
        QLineEdit* edit = find<QLineEdit>(dialog, "threshold");
        ASSERT_EQ(edit->text(), QStringLiteral("65"));
        // A click above the handle moves it up a page: more forest is needed.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 2));
        EXPECT_EQ(edit->text(), QStringLiteral("75"));
        // Arrow keys change a slider only while it has the focus.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Up);
        EXPECT_EQ(edit->text(), QStringLiteral("76"));
        QTest::keyClick(slider, Qt::Key_Down);
        QTest::keyClick(slider, Qt::Key_Down);
        EXPECT_EQ(edit->text(), QStringLiteral("74"));
    };
    pressOk = false;
    QTest::keyClick(view().viewport(), Qt::Key_P);
}

TEST_F(PreferencesTest, TheHelpButtonsShowTheirTexts) {
    useForestBitmap();
    openFixtureTile();
    pressOk = false;
    drive = [&](QDialog& dialog) {
        // Only the page on show is searched, so a help button on the sheet's other page does not
        // add to the messages.
        QWidget* page = static_cast<PreferencesDialog&>(dialog).tabs()->currentWidget();
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("?")) {
                button->click();
            }
        }
    };
    action("detectForests")->trigger();
    // The buttons are clicked in the order findChildren() lists them, so the expected texts have
    // to stand in that order: width, number, threshold.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{AreaPage::widthHelp, AreaPage::numberHelp,
                                                        ForestDetectionPage::thresholdHelp}));
}

TEST_F(PreferencesTest, ToolsWithPopUpOffRunAtOnce) {
    useForestBitmap();
    openFixtureTile();
    // Switched off in the session directly, the way a user's stored settings would have it, so
    // both commands run with their stored values.
    view().document().editableSession().settings.autoVeg.popUp = false;
    view().document().editableSession().settings.vegOptimise.popUp = false;
    action("detectForests")->trigger();
    const std::size_t detected = tile().vegAreas.size();
    EXPECT_GT(detected, 0u);
    // Works on the areas the detection has just left, so the two commands also run one after the
    // other without a sheet.
    action("optimiseVegetation")->trigger();
    EXPECT_EQ(dialogsRun, 0);
}

TEST_F(PreferencesTest, OptimisationSheetOpensWithPopUpOn) {
    openFixtureTile();
    // A square with a side of 0.5, half the tile, which makes the 500 m named below.
    test::arrange(view().document(),
                  [&](AutogenTile& tile) { tile.vegAreas = {squareAt(0.2f, 0.2f, 0.5f)}; });
    drive = [&](QDialog& dialog) {
        EXPECT_EQ(titles, QStringList{"Optimise Veg Areas"});
        find<QRadioButton>(dialog, "fixedWidth")->click();
        find<QSlider>(dialog, "widthSlider")->setValue(50);
        // Gives the preview its turn before the next control is changed.
        QTest::qWait(1);
        find<QCheckBox>(dialog, "popUp")->click();
    };
    action("optimiseVegetation")->trigger();
    EXPECT_EQ(dialogsRun, 1);
    // Ten cells along each side of the square, so 10 times 10.
    EXPECT_EQ(tile().vegAreas.size(), 100u) << "50 m cells over a 500 m area";
    // The whole section is compared as one text, which fixes the order of the keys as well. Number
    // keeps its value although the width was chosen, and the unticked box arrives as PopUp=0.
    EXPECT_TRUE(ini().contains(
        QStringLiteral("[VegOptimise]\nType=fixed_width\nNumber=600\nWidth=50.000000\nPopUp=0")));
}

// Runs its test once for each way of closing the sheet: parameter 1 presses OK and 0 presses
// Cancel.
class DrawnShapeSheetTest : public PreferencesTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnShapeSheetTest, FinishingTheShapeOpensItsSheetOrRunsAtOnce) {
    // One drawing mode with the list it fills, the pages its sheet shows and the setting that
    // decides whether the sheet opens. The last is a pointer into the live settings, so the loop
    // below switches the sheet on and off by writing through it.
    struct Case {
        std::string_view mode;
        ObjectKind filled;
        QStringList titles;
        bool* popUp;
    };
    // Held by reference, because the cases keep the addresses of its flags; a copy would leave the
    // window's own settings unchanged.
    Settings& s = view().document().editableSession().settings;
    const Case cases[] = {
        {"polygonTreeArea", ObjectKind::VegArea, {"Polygon Tree Placer"}, &s.polyTree.popUp},
        {"houseLine", ObjectKind::House, {"House Line", "Object Line Randomiser"}, &s.houseLine.popUp},
        {"rowHouseLine",
         ObjectKind::RowHouse,
         {"Row House Line", "Object Line Randomiser"},
         &s.rowHouseLine.popUp},
    };
    openFixtureTile();
    for (const Case& c : cases) {
        for (bool popUp : {true, false}) {
            *c.popUp = popUp;
            // Starts each round with an empty tile, so what lies in the filled list afterwards
            // comes from this round's shape.
            test::arrange(view().document(), [&](AutogenTile& tile) { tile.clearObjects(); });
            dialogsRun = 0;
            pressOk = GetParam() == 1;
            action(c.mode)->trigger();
            drawShape({{0.2f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.6f}}, {0.2f, 0.6f});
            EXPECT_EQ(dialogsRun, popUp ? 1 : 0) << c.mode;
            // Without a sheet the titles are still those of the round before, so they are compared
            // only when one opened.
            if (popUp) {
                EXPECT_EQ(titles, c.titles);
            }
            // With the sheet switched off nothing can be cancelled, so the objects stay even in
            // the Cancel run. With it switched on they stay only after OK.
            const bool kept = !popUp || pressOk;
            EXPECT_EQ(tile().list(c.filled).empty(), !kept) << c.mode << popUp;
        }
    }
}

TEST_F(PreferencesTest, LibraryAndXmlObjectLinesOpenTheirOwnPage) {
    openFixtureTile();
    // The mode to trigger and the title of the single page expected. Unlike the house lines, these
    // sheets have no randomiser page beside it.
    const struct {
        std::string_view mode;
        QString title;
    } lines[] = {{"libObjectLine", QStringLiteral("Lib Object Line")},
                 {"xmlObjectLine", QStringLiteral("XML Object Line")}};
    for (const auto& line : lines) {
        dialogsRun = 0;
        action(line.mode)->trigger();
        // The finishing click repeats the last point, so the line ends there.
        drawShape({{0.2f, 0.5f}, {0.6f, 0.5f}}, {0.6f, 0.5f});
        EXPECT_EQ(dialogsRun, 1);
        EXPECT_EQ(titles, QStringList{line.title});
    }
}

// Gives the two runs the names Ok and Cancel in place of their index, so a failing run says which
// button was pressed.
INSTANTIATE_TEST_SUITE_P(OkAndCancel, DrawnShapeSheetTest, ::testing::Values(0, 1), [](const auto& info) {
    return info.param == 1 ? std::string("Ok") : std::string("Cancel");
});

// Tried as a new user would: two tree polygons whose sheet is cancelled, then Rotate and the
// Randomiser cancelled, then Ctrl+Z twice. Nothing was changed, so nothing is undone, the title
// has no star and the tile is as it was.
TEST_F(PreferencesTest, CancelledSheetsLeaveTheHistoryAndTheModifiedStateAsTheyWere) {
    openFixtureTile();
    AutogenObject house = squareAt(0.2f, 0.2f, 0.05f);
    // Gives Rotate something to turn.
    house.selected = 1;
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.houses = {house}; });
    // Taken after arranging the tile and compared again after the cancelled sheets and after the
    // undos.
    const ObjectList houses = tile().houses;
    pressOk = false;
    for (int polygon = 0; polygon < 2; ++polygon) {
        action("polygonTreeArea")->trigger();
        drawShape({{0.3f, 0.3f}, {0.6f, 0.3f}, {0.6f, 0.6f}}, {0.3f, 0.6f});
    }
    action("rotateTool")->trigger();
    action("randomise")->trigger();
    // Two polygons, Rotate and the Randomiser. This shows that each of the sheets really opened;
    // without it the checks that nothing changed would also pass if no command had run.
    EXPECT_EQ(dialogsRun, 4);
    EXPECT_TRUE(tile().vegAreas.empty());
    EXPECT_EQ(tile().houses, houses);
    EXPECT_FALSE(view().document().canUndo());
    EXPECT_FALSE(view().document().isModified());
    EXPECT_FALSE(window->isWindowModified());
    // The history is empty, so these must do nothing. A step left behind by a cancelled preview
    // would show here as a changed tile or a star in the title.
    action("undo")->trigger();
    action("undo")->trigger();
    EXPECT_EQ(tile().houses, houses);
    EXPECT_FALSE(window->isWindowModified());

    // The same sheet with OK is one undo step.
    pressOk = true;
    // The counterpart: the same shape with OK changes the tile, so the unchanged state above was
    // due to Cancel and not to a shape that lays nothing.
    action("polygonTreeArea")->trigger();
    drawShape({{0.3f, 0.3f}, {0.6f, 0.3f}, {0.6f, 0.6f}}, {0.3f, 0.6f});
    EXPECT_FALSE(tile().vegAreas.empty());
    EXPECT_TRUE(window->isWindowModified());
    action("undo")->trigger();
    EXPECT_TRUE(tile().vegAreas.empty());
    EXPECT_FALSE(view().document().canUndo());
}

TEST_F(PreferencesTest, HouseLineSideAndVariationsReachTheLine) {
    openFixtureTile();
    drive = [&](QDialog& dialog) {
        // The houses are already laid in the tile when drive runs, here on the right-hand side, so
        // they can be kept for comparison with the left.
        const ObjectList right = tile().houses;
        EXPECT_FALSE(right.empty());
        find<QRadioButton>(dialog, "leftHandSide")->click();
        QTest::qWait(1);
        EXPECT_NE(tile().houses, right) << "the line is laid again on the other side";
        // The second page of the sheet, the line's randomiser, which holds the variations.
        static_cast<PreferencesDialog&>(dialog).tabs()->setCurrentIndex(1);
        // With no variation of direction a house cannot be turned so that a corner crosses the
        // line, which the check on the corners relies on.
        retype(find<QLineEdit>(dialog, "variationDirection"), QStringLiteral("0"));
    };
    action("houseLine")->trigger();
    // Drawn from x 0.2 to 0.6 at a constant y of 0.5, so the side of the line can be told from y
    // alone.
    drawShape({{0.2f, 0.5f}, {0.6f, 0.5f}}, {0.6f, 0.5f});
    ASSERT_EQ(dialogsRun, 1);
    EXPECT_EQ(view().document().session().settings.houseLine.side, 1);
    EXPECT_EQ(view().document().session().settings.houseLine.variationDirection, 0.0f);
    ASSERT_FALSE(tile().houses.empty());
    for (const AutogenObject& house : tile().houses) {
        for (TilePoint corner : house.corners) {
            // In tile coordinates y grows to the south, so north of the line means less than 0.5.
            // The small margin allows for rounding at corners that touch the line.
            EXPECT_LT(corner.y, 0.5f + 1e-3f) << "left of an eastward line is north";
        }
    }
}

TEST_F(PreferencesTest, RotateSheetTurnsFromTheOpeningAndCancelRestores) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) {
        // One house to turn and one that is not selected, to show that the second keeps its place
        // while the sheet is open.
        tile.houses = {squareAt(0.2f, 0.2f, 0.05f), squareAt(0.5f, 0.5f, 0.05f)};
    });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.houses[0].selected = 1; });
    const ObjectList original = tile().houses;
    // The command needs a selection. Were it disabled, the trigger would do nothing and the
    // comparison at the end would pass without a sheet having opened.
    ASSERT_TRUE(action("rotateTool")->isEnabled());
    pressOk = false;
    drive = [&](QDialog& dialog) {
        EXPECT_EQ(titles, (QStringList{"Rotate", "Rotate Prefs"}));
        find<QPushButton>(dialog, "cw")->click();
        find<QPushButton>(dialog, "cw")->click();
        // Two clicks at the default step of 5 add up to 10, and the edit and the slider show the
        // same angle.
        EXPECT_EQ(find<QLineEdit>(dialog, "angle")->text(), QStringLiteral("10"));
        EXPECT_EQ(find<QSlider>(dialog, "angleSlider")->value(), 10);
        QTest::qWait(1);
        EXPECT_NE(tile().houses[0], original[0]);
        EXPECT_EQ(tile().houses[1], original[1]) << "only the selection turns";
    };
    action("rotateTool")->trigger();
    // The turn was visible in the tile before Cancel, so this compares with the state at the
    // opening of the sheet.
    EXPECT_EQ(tile().houses, original);
}

TEST_F(PreferencesTest, RotateOkKeepsTheTurnAndTheStep) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.houses = {squareAt(0.2f, 0.2f, 0.05f)}; });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.houses[0].selected = 1; });
    drive = [&](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Rotate Prefs"));
        // The step is changed on one page and used on the other within the same sheet, so it has
        // to take effect before OK stores it.
        retype(find<QLineEdit>(dialog, "rotateStep"), QStringLiteral("45"));
        showTab(dialog, QStringLiteral("Rotate"));
        find<QPushButton>(dialog, "ccw")->click();
    };
    action("rotateTool")->trigger();
    EXPECT_EQ(view().document().session().settings.rotate, 45.0f);
    // One step of 45 degrees counter-clockwise from heading 0 gives 360 - 45 = 315.
    EXPECT_NEAR(frontEdgeHeading(tile().houses[0]), 315.0f, 0.01f);
    view().document().undo();
    // The second corner lies on the square's upper edge again, at the y the house was built with,
    // so a single undo took the whole turn back.
    EXPECT_EQ(tile().houses[0].corners[1].y, 0.2f);
}

TEST_F(PreferencesTest, TheRotateButtonsOfferTheBulkTools) {
    MainToolBar& toolbar = *window->mainToolBar();
    int offered = 0;
    for (int i = 0; i < toolbar.buttonCount(); ++i) {
        QToolButton* button = toolbar.button(i);
        // Positions without a button, and buttons without a menu, are passed over.
        if (button == nullptr || button->menu() == nullptr) {
            continue;
        }
        const QList<QAction*> items = button->menu()->actions();
        // Both commands have to be in the same menu for the button to count.
        if (items.contains(action("rotateTool")) && items.contains(action("randomise"))) {
            ++offered;
        }
    }
    EXPECT_EQ(offered, 2);
}

TEST_F(PreferencesTest, RandomiserOkRunsTheWholeSequence) {
    openFixtureTile();
    for (int i = 0; i < 350; ++i) {
        test::arrange(view().document(), [&](AutogenTile& tile) {
            // Each house gets its own x, 0.001 times its index, so it can be told afterwards which
            // ones were removed.
            tile.houses.push_back(squareAt(0.001f * static_cast<float>(i), 0.5f, 0.001f));
        });
    }
    drive = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Randomiser"));
        // The click turns the shuffling off, so the houses to be removed are known and not drawn
        // at random. The second box applies the limit, which takes 350 houses down to 300.
        find<QCheckBox>(dialog, "shuffleHouses")->click();
        find<QCheckBox>(dialog, "allLimitsHouses")->click();
    };
    action("randomise")->trigger();
    ASSERT_EQ(tile().houses.size(), 300u);
    // The kept houses are those with index 0 to 299, so the last has x = 0.001 times 299. It is
    // computed in the same way as above, which lets the floats be compared exactly.
    EXPECT_EQ(tile().houses.back().corners[0].x, 0.001f * 299.0f) << "without shuffling the last ones go";
    view().document().undo();
    // All fifty removed houses return with a single undo.
    EXPECT_EQ(tile().houses.size(), 350u);

    pressOk = false;
    // Replaces the drive from above, which would change the boxes again; this time the sheet is
    // only opened and cancelled.
    drive = [](QDialog&) {};
    action("randomise")->trigger();
    EXPECT_EQ(tile().houses.size(), 350u);
}

} // namespace
} // namespace sylva

namespace sylva {
namespace {

// What every edit of a page shows.
QStringList editTexts(QWidget* page) {
    // Each text has the form name=value, so an empty edit can be recognised by the "=" at its end
    // and a difference names the edit it is in. The edits come in the page's own order, so two
    // lists of the same page can be compared directly.
    QStringList texts;
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        texts << edit->objectName() + QLatin1Char('=') + edit->text();
    }
    return texts;
}

// The first edit that can take the focus: a disabled one cannot and is skipped. Null when the page
// has none.
QLineEdit* firstEdit(QWidget* page) {
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->isEnabled()) {
            return edit;
        }
    }
    return nullptr;
}

TEST_F(PreferencesTest, StoredValuesShowWhenAPageOpensWithTheFocusInAnEdit) {
    Settings& settings = view().document().editableSession().settings;
    // Gives values to fields that would otherwise be empty, so that an empty edit in the check
    // below means a stored value was not shown. The password is left unset and is therefore
    // excepted there.
    settings.netSync.script = "https://sync.example/sync";
    settings.netSync.dir = "/tiles";
    settings.xmlObjects.bglcomp = "/sim/bglcomp.exe";
    settings.libObjectsXmlFile = "/sim/Default.xml";
    pressOk = false;
    // What each page shows when it opens with the focus nowhere.
    std::vector<QStringList> stored;
    // The first sheet records the texts of each page in tab order, without giving any edit the
    // focus. These are the reference for the rounds that follow.
    drive = [&](QDialog& dialog) {
        QTabWidget* tabs = static_cast<PreferencesDialog&>(dialog).tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            stored.push_back(editTexts(tabs->widget(i)));
        }
    };
    action("preferences")->trigger();
    // The rounds below index this list with the page number, so it has to be complete before they
    // start.
    ASSERT_EQ(stored.size(), 15u);
    for (const QStringList& texts : stored) {
        for (const QString& text : texts) {
            if (!text.startsWith(QStringLiteral("password="))) {
                EXPECT_FALSE(text.endsWith(QLatin1Char('=')))
                    << text.toStdString() << " in " << texts.join(QLatin1Char(' ')).toStdString();
            }
        }
    }
    // A page opens from every other page with the keyboard focus in that page's first edit.
    for (int from = 0; from < 15; ++from) {
        // Each ordered pair of different pages gets a fresh sheet, 15 times 14 = 210 in all, so
        // nothing typed or shown in one round reaches the next.
        for (int to = 0; to < 15; ++to) {
            if (from == to) {
                continue;
            }
            drive = [&](QDialog& dialog) {
                dialog.activateWindow();
                // An edit gets the keyboard focus only in the active window. The assertion ends
                // just this drive, and the sheet is then cancelled as usual.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                QTabWidget* tabs = static_cast<PreferencesDialog&>(dialog).tabs();
                tabs->setCurrentIndex(from);
                // A page without an enabled edit is simply left for the next one.
                if (QLineEdit* edit = firstEdit(tabs->widget(from)); edit != nullptr) {
                    edit->setFocus();
                    ASSERT_TRUE(edit->hasFocus());
                }
                // Changing the page takes the focus from the edit and so finishes it. That must
                // not alter what the opening page shows.
                tabs->setCurrentIndex(to);
                EXPECT_EQ(editTexts(tabs->widget(to)), stored[static_cast<std::size_t>(to)])
                    << tabs->tabText(from).toStdString() << " to " << tabs->tabText(to).toStdString();
            };
            action("preferences")->trigger();
        }
    }
}

TEST_F(PreferencesTest, NumbersTheEditsCannotTakeAreRefusedWithTheirMessage) {
    // Values that differ from each other, so the text restored in one height can be told from its
    // partner.
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.params.type1MinHeight = 12.0f; });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.params.type1MaxHeight = 24.0f; });
    // What is typed into which edit, the message it causes and the text that returns afterwards.
    // 2000000000 still fits an int and is refused for its range, while 1e99 is too large for a
    // float and counts as no number at all.
    const struct {
        const char* page;
        const char* edit;
        const char* typed;
        std::string message;
        const char* shownAgain;
    } cases[] = {
        {"Forest Detection", "threshold", "150", "Please enter an integer between 0 and 100.", "65"},
        {"Forest Detection", "number", "2000000000", "Please enter an integer between 0 and 10000.", "600"},
        {"Forest Detection", "number", "many", "Please enter an integer.", "600"},
        {"Rotate Prefs", "rotateStep", "1e99", "Please enter a number.", "5"},
        {"Vegetation areas", "maxHeight1", "tall", "Please enter a number.", "24.0000"},
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each case, so the comparison below means exactly one message
        // per case.
        messages.shown.clear();
        messages.warnings.clear();
        bool keptOpen = false;
        QString partner;
        drive = [&](QDialog& dialog) {
            showTab(dialog, QString::fromUtf8(c.page));
            // Several pages have an edit of that name: the one of the page shown.
            QLineEdit* edit =
                static_cast<PreferencesDialog&>(dialog).tabs()->currentWidget()->findChild<QLineEdit*>(
                    QString::fromUtf8(c.edit));
            ASSERT_NE(edit, nullptr) << c.edit;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            // OK with the text still in the edit: the message, and the sheet stays.
            dialog.accept();
            keptOpen = dialog.isVisible();
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.shownAgain)) << c.edit;
            // Read in each case but judged only for the maximum height, whose partner it is.
            partner = find<QLineEdit>(dialog, "minHeight1")->text();
            // Closes the sheet without storing, so the next case starts from the same values.
            dialog.reject();
        };
        action("preferences")->trigger();
        EXPECT_TRUE(keptOpen) << c.edit << " " << c.typed;
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message}) << c.edit << " " << c.typed;
        // The two lists are equal only if the message was given as a warning.
        EXPECT_EQ(messages.warnings, messages.shown);
        if (std::string_view(c.edit) == "maxHeight1") {
            EXPECT_EQ(partner, QStringLiteral("12.0000")) << "letters are never read as 0 into the partner";
        }
    }
}

TEST_F(PreferencesTest, ARecentFileCountOutOfRangeIsReportedAndLimited) {
    drive = [this](QDialog& dialog) {
        QLineEdit* count = find<QLineEdit>(dialog, "recentFiles");
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("55"));
        QTest::keyClick(count, Qt::Key_Return);
        // A number out of range is limited here to 40, the nearest allowed one, and not replaced
        // by the number shown before.
        EXPECT_EQ(count->text(), QStringLiteral("40"));
        // The arrows stay within the range.
        find<QToolButton>(dialog, "recentFilesUp")->click();
        EXPECT_EQ(count->text(), QStringLiteral("40"));
    };
    action("preferences")->trigger();
    // One message for the typed 55. The click on the arrow at the limit adds none.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Please enter an integer between 1 and 40."});
    EXPECT_EQ(view().document().session().settings.recentFiles, 40);
    EXPECT_TRUE(ini().contains(QStringLiteral("RecentFiles=40")));
}

TEST_F(PreferencesTest, VegetationHeightsCoupleWhenTheEditIsFinished) {
    // The starting range is 12 to 24; both ends are moved below.
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.params.type1MinHeight = 12.0f; });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.params.type1MaxHeight = 24.0f; });
    drive = [this](QDialog& dialog) {
        showTab(dialog, QStringLiteral("Vegetation areas"));
        QLineEdit* min = find<QLineEdit>(dialog, "minHeight1");
        QLineEdit* max = find<QLineEdit>(dialog, "maxHeight1");
        max->setFocus();
        max->selectAll();
        // Typed one key at a time, because after the first key the field holds just 3. Coupling on
        // each key would pull the minimum down to 3, and the finished 30 would not bring it back.
        for (const char* key : {"3", "0"}) {
            QTest::keyClicks(max, QString::fromUtf8(key));
            EXPECT_EQ(min->text(), QStringLiteral("12.0000")) << "after typing " << key;
        }
        min->setFocus(); // the maximum's edit is finished: 30 lies above 12
        EXPECT_EQ(min->text(), QStringLiteral("12.0000"));
        EXPECT_EQ(find<QSlider>(dialog, "maxHeight1Slider")->value(), 30);
        min->selectAll();
        // The same in the other direction: 40 passes the maximum of 30 as soon as it is typed, but
        // the maximum must wait until the edit is finished.
        for (const char* key : {"4", "0"}) {
            QTest::keyClicks(min, QString::fromUtf8(key));
            EXPECT_EQ(max->text(), QStringLiteral("30")) << "after typing " << key;
        }
        // Return finishes the edit, and only now does the minimum of 40 lift the maximum from 30
        // to 40.
        QTest::keyClick(min, Qt::Key_Return);
        EXPECT_EQ(max->text(), QStringLiteral("40"));
        EXPECT_EQ(find<QSlider>(dialog, "minHeight1Slider")->value(), 40);
    };
    action("preferences")->trigger();
    EXPECT_EQ(tile().params.type1MinHeight, 40.0f);
    EXPECT_EQ(tile().params.type1MaxHeight, 40.0f);
}

TEST_F(PreferencesTest, EverySheetFitsASmallScreen) {
    openFixtureTile();
    // One entry for each sheet that ran, which lets the end of the test check that none was left
    // out.
    QStringList sized;
    pressOk = false;
    drive = [&](QDialog& dialog) {
        // The size the layout asks for, which does not depend on how large the window happens to
        // be shown.
        const QSize hint = dialog.sizeHint();
        sized << titles.join(QLatin1Char('+'));
        EXPECT_LE(hint.width(), 1280) << titles.join(QLatin1Char('+')).toStdString();
        // Room for the title bar and a panel within 720 lines.
        EXPECT_LE(hint.height(), 640) << titles.join(QLatin1Char('+')).toStdString();
        auto* sheet = qobject_cast<PreferencesDialog*>(&dialog);
        // Only the full preferences sheet has the page list; the small sheets are checked for
        // their size alone.
        if (sheet != nullptr && sheet->tabs()->count() == 15) {
            // The fifteen pages are listed whole, none behind a scroll arrow.
            ASSERT_NE(sheet->pageList(), nullptr);
            EXPECT_EQ(sheet->pageList()->count(), 15);
            // The list takes the place of the tab bar, which would need scroll arrows for so many
            // pages.
            EXPECT_FALSE(sheet->tabs()->tabBar()->isVisible());
            EXPECT_GE(sheet->pageList()->sizeHint().height(), 0);
            // Fifteen rows and the frame above and below have to fit the height of the list, so no
            // row needs scrolling.
            EXPECT_LE(sheet->pageList()->sizeHintForRow(0) * 15 + 2 * sheet->pageList()->frameWidth(),
                      sheet->pageList()->height());
        }
    };
    action("preferences")->trigger();
    window->sheets().openNetSync();
    window->sheets().openRotate();
    // A single three-point shape serves both the lines and the polygon, and is passed straight to
    // the sheet without drawing it in the view.
    const std::vector<TilePoint> shape{{0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, 0.4f}};
    for (ToolSheet sheet : {ToolSheet::ForestDetection, ToolSheet::VegOptimisation, ToolSheet::PolygonTrees,
                            ToolSheet::HouseLine, ToolSheet::RowHouseLine, ToolSheet::LibObjectLine,
                            ToolSheet::XmlObjectLine}) {
        window->sheets().openToolSheet(sheet, shape);
    }
    // The preferences, Net Sync and Rotate make three, the tool sheets seven.
    EXPECT_EQ(sized.size(), 10);
}

TEST_F(PreferencesTest, TheNetSyncSheetHasRoomForAUrlAndAPath) {
    pressOk = false;
    drive = [](QDialog& dialog) {
        auto* page = dialog.findChild<NetSyncPageWidget*>();
        ASSERT_NE(page, nullptr);
        // Measures with the field's own font, so the check holds whatever font the desktop uses.
        const QFontMetrics metrics = page->scriptEdit()->fontMetrics();
        EXPECT_GE(page->scriptEdit()->width(), metrics.horizontalAdvance(QStringLiteral(
                                                   "https://sync.example.org/scenery/sylva/sync.php")));
        EXPECT_GE(page->directoryEdit()->width(),
                  metrics.horizontalAdvance(QStringLiteral("/home/pilot/scenery/switzerland/texture")));
    };
    window->sheets().openNetSync();
}

TEST_F(PreferencesTest, APopUpSheetOpensBesideTheShapeItPreviews) {
    openFixtureTile();
    // Set here and not left to the default, because without the sheet there is no position to
    // check.
    view().document().editableSession().settings.polyTree.popUp = true;
    QRect sheetFrame;
    // Recorded while the sheet is on show. The frame geometry includes the window's border and
    // title bar and is in screen coordinates.
    drive = [&](QDialog& dialog) { sheetFrame = dialog.frameGeometry(); };
    action("polygonTreeArea")->trigger();
    // A small shape near one corner of the tile. Its last point is given by the finishing click.
    const std::vector<TilePoint> shape{{0.05f, 0.05f}, {0.2f, 0.05f}, {0.2f, 0.2f}, {0.05f, 0.2f}};
    drawShape({shape[0], shape[1], shape[2]}, shape[3]);
    ASSERT_EQ(dialogsRun, 1);
    QRect drawn;
    for (const TilePoint& p : shape) {
        const ScreenPoint s = view().geometry().tileToScreen(p);
        // Joins one-pixel rectangles at the corners into the rectangle around the shape. The
        // points are mapped to the screen, because the sheet's frame is measured there and not in
        // the view.
        drawn |= QRect(view().viewport()->mapToGlobal(QPoint(s.x, s.y)), QSize(1, 1));
    }
    EXPECT_FALSE(sheetFrame.intersects(drawn));
    // A frame that was never recorded is an invalid rectangle and would intersect nothing, so the
    // check above counts only together with this one.
    EXPECT_TRUE(sheetFrame.isValid());
}

} // namespace
} // namespace sylva

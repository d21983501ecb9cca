// Placemarks from their commands: adding the open tile, the menu of the newest twenty and
// "More...", editing, deleting and going to a placemark.
#include "core/platform/errortext.h"
#include "core/settings/settingsfile.h"
#include "fixtures/filesizelimit.h"
#include "gui/app/mainwindow.h"
#include "gui/settings/addplacemarkdialog.h"
#include "gui/settings/editplacemarksdialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"
#include "modaldialogs.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace sylva {
namespace {

using guitest::onNextModal;
using guitest::pressOk;
using guitest::TileFolder;
using guitest::typeInto;

// Gives each test an open window and helpers that work on that window's own session and placemarks
// menu. The menu is a snapshot: placemarks added through placemarks() show up in it only after
// menuTexts() has filled it again.
class PlacemarksTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override { openWindow(QSize()); }
    // A reference into the live session, so a test can add placemarks without going through the
    // dialog and see what the commands did to the same list.
    PlacemarkList& placemarks() { return window->document().editableSession().placemarks; }
    // Fills the menu before reading it, so the texts match the session at the time of the call. An
    // entry without text, such as a separator, comes out as an empty string and still takes its
    // place in the list.
    QStringList menuTexts() {
        window->fillPlacemarksMenu();
        QStringList texts;
        for (QAction* entry : window->placemarksMenu()->actions()) {
            texts << entry->text();
        }
        return texts;
    }
    // Searches the menu as it was last filled, so menuTexts() has to run first. The first entry
    // with the text wins; with no match the result is null.
    QAction* menuEntry(const QString& text) {
        for (QAction* entry : window->placemarksMenu()->actions()) {
            if (entry->text() == text) {
                return entry;
            }
        }
        return nullptr;
    }
    // Makes the first row with exactly this name current, which is enough for a repeated name. The
    // assertion ends only this helper when the name is missing, not the test that called it.
    void selectName(EditPlacemarksDialog* dialog, const QString& name) {
        const auto found = dialog->names()->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        dialog->names()->setCurrentItem(found.front());
    }
};

// The handler for the dialog is registered before the command is triggered, because the trigger
// returns only once the modal dialog has closed. The same order holds wherever onNextModal() is
// used.
TEST_F(PlacemarksTest, AddingProposesTheOpenTileAndTheMenuOpensIt) {
    EXPECT_FALSE(window->action("addPlacemark")->isEnabled());
    window->view()->openTile(QString::fromStdString(folder.bitmap.string()));
    ASSERT_TRUE(window->action("addPlacemark")->isEnabled());
    onNextModal<AddPlacemarkDialog>([this](AddPlacemarkDialog* dialog) {
        EXPECT_EQ(dialog->nameEdit()->text(), TileFolder::name);
        EXPECT_EQ(dialog->tileEdit()->text().toStdString(), folder.bitmap.string());
        typeInto(dialog->nameEdit(), "home");
        pressOk(dialog);
    });
    window->action("addPlacemark")->trigger();
    ASSERT_EQ(placemarks().items().size(), 1u);
    EXPECT_EQ(placemarks().items()[0], (Placemark{"home", folder.bitmap.string()}));
    EXPECT_EQ(menuTexts(), (QStringList{"Add Placemark", "Edit Placemarks", "", "home"}));

    // Moves the document to another path first. Otherwise the fixture's bitmap would still be the
    // open one and the last check would pass even if the menu entry did nothing.
    window->view()->openTile(QString::fromStdString((folder.bitmap.parent_path() / "other.bmp").string()));
    menuEntry("home")->trigger();
    EXPECT_EQ(window->view()->document().bitmapPath, folder.bitmap);
}

// A Sylva.ini of its own, so a second window reads what the first one saved.
class PlacemarksRestartTest : public guitest::MainWindowFixture {
  protected:
    // Opens no window: the tests build their own MainWindow, so they decide when one ends and the
    // next begins.
    void SetUp() override { useWorkingFolder(); }
};

// The inner block destroys the first window before the second is built on the same environment, so
// the placemark can reach the second only through the saved file. The dialog is accepted
// untouched, which makes the proposed name the one expected.
TEST_F(PlacemarksRestartTest, AnAddedPlacemarkIsThereAfterARestart) {
    {
        MainWindow window(messages, &environment);
        window.view()->openTile(QString::fromStdString(folder.bitmap.string()));
        onNextModal<AddPlacemarkDialog>([](AddPlacemarkDialog* dialog) { pressOk(dialog); });
        window.action("addPlacemark")->trigger();
    }
    MainWindow again(messages, &environment);
    ASSERT_EQ(again.document().session().placemarks.items().size(), 1u);
    EXPECT_EQ(again.document().session().placemarks.items()[0].name, TileFolder::name);
}

// A full disk keeps the placemark for this run and says which file could not take it and why.
TEST_F(PlacemarksRestartTest, APlacemarkSylvaIniCannotTakeIsReportedAndKept) {
    MainWindow window(messages, &environment);
    window.view()->openTile(QString::fromStdString(folder.bitmap.string()));
    // Drops what opening the window and the tile reported, so the exact comparison below sees the
    // failed save alone.
    messages.shown.clear();
    onNextModal<AddPlacemarkDialog>([](AddPlacemarkDialog* dialog) { pressOk(dialog); });
    {
        // The limit lives only for this block, so just the save made by the command meets it, not
        // the building or the destruction of the window.
        test::FileSizeLimit full(64);
        window.action("addPlacemark")->trigger();
    }
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Could not save the settings to\n" + environment.workingFolder +
                                       "/Sylva.ini\n" + errorText(EFBIG)});
    ASSERT_EQ(window.document().session().placemarks.items().size(), 1u);
    EXPECT_EQ(window.document().session().placemarks.items()[0].name, TileFolder::name);
}

TEST_F(PlacemarksRestartTest, EditsBeforeGoToAreThereAfterARestart) {
    {
        MainWindow window(messages, &environment);
        window.document().editableSession().placemarks.add({"old", folder.bitmap.string()});
        onNextModal<EditPlacemarksDialog>([](EditPlacemarksDialog* dialog) {
            dialog->names()->setCurrentRow(0);
            // Registered from inside the outer handler, since the second dialog opens on top of
            // the first. The click on the edit button returns after that inner dialog has closed.
            onNextModal<AddPlacemarkDialog>(
                [](AddPlacemarkDialog* edit) {
                    typeInto(edit->nameEdit(), "renamed");
                    pressOk(edit);
                },
                dialog);
            QTest::mouseClick(dialog->editButton(), Qt::LeftButton);
            // The buttons act on the selected name, so a row is chosen again after the edit before
            // going to it.
            dialog->names()->setCurrentRow(0);
            QTest::mouseClick(dialog->goToButton(), Qt::LeftButton);
        });
        // The handler ends with the go-to button and presses no OK, so the rename has to be saved
        // on that way out too.
        window.action("editPlacemarks")->trigger();
        EXPECT_EQ(window.document().bitmapPath, folder.bitmap);
    }
    MainWindow again(messages, &environment);
    ASSERT_EQ(again.document().session().placemarks.items().size(), 1u);
    EXPECT_EQ(again.document().session().placemarks.items()[0],
              (Placemark{"renamed", folder.bitmap.string()}));
}

// Works on the dialog alone, without running it. Typed keys pass the validator, which drops the
// separator and leaves "ab"; setText() bypasses validators, so the OK button has to judge the text
// itself. An empty name disables it as well.
TEST_F(PlacemarksTest, ANameCannotHoldTheSeparator) {
    AddPlacemarkDialog dialog(Placemark{"a", "/t"});
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    typeInto(dialog.nameEdit(), "a|b");
    EXPECT_EQ(dialog.nameEdit()->text(), "ab");
    dialog.nameEdit()->setText("x|y"); // pasted past the validator
    EXPECT_FALSE(ok->isEnabled());
    dialog.nameEdit()->clear();
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(PlacemarksTest, TheMenuShowsTheNewestTwentyAndMore) {
    for (int i = 0; i < 25; ++i) {
        placemarks().add({"p" + std::to_string(i), "/t/" + std::to_string(i)});
    }
    const QStringList texts = menuTexts();
    // Three fixed entries (add, edit and the empty one), twenty placemarks and "More...". Of p0 to
    // p24 the newest stands at index 3 and the twentieth at 3 + 19 = 22, which is p5; p0 to p4 are
    // left to the dialog.
    ASSERT_EQ(texts.size(), 3 + 20 + 1);
    EXPECT_EQ(texts[3], "p24");
    EXPECT_EQ(texts[22], "p5");
    EXPECT_EQ(texts.back(), "More...");
    // The entry's data is its command number, counted from the newest placemark, so the top entry
    // carries the first number of the range.
    EXPECT_EQ(menuEntry("p24")->data().toInt(), firstPlacemarkCommand);

    onNextModal<EditPlacemarksDialog>([](EditPlacemarksDialog* dialog) {
        EXPECT_EQ(dialog->names()->count(), 25);
        dialog->accept();
    });
    menuEntry("More...")->trigger();
}

TEST_F(PlacemarksTest, EditDeleteAndGoTo) {
    // A path to the autogen file beside the bitmap, with its suffix in capitals, to be stored as a
    // placemark in place of a bitmap path.
    const std::string upperAgn =
        (folder.bitmap.parent_path() / (std::string(TileFolder::name) + "AN.AGN")).string();
    placemarks().add({"twin", "/t/1"});
    placemarks().add({"alpha", upperAgn});
    placemarks().add({"twin", "/t/2"});

    onNextModal<EditPlacemarksDialog>([this](EditPlacemarksDialog* dialog) {
        EXPECT_EQ(dialog->names()->item(0)->text(), "alpha"); // the list sorts itself
        // Nothing selected: nothing happens.
        dialog->names()->clearSelection();
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        EXPECT_EQ(placemarks().items().size(), 3u);
        // Editing shows the last placemark of the name and replaces every one of it.
        selectName(dialog, "twin");
        onNextModal<AddPlacemarkDialog>(
            [](AddPlacemarkDialog* edit) {
                EXPECT_EQ(edit->tileEdit()->text(), "/t/2");
                typeInto(edit->nameEdit(), "single");
                pressOk(edit);
            },
            dialog);
        QTest::mouseClick(dialog->editButton(), Qt::LeftButton);
        EXPECT_EQ(placemarks().items().back(), (Placemark{"single", "/t/2"}));
        // Three placemarks less the two named "twin" plus the one new "single" leave two.
        EXPECT_EQ(placemarks().items().size(), 2u);
        selectName(dialog, "single");
        QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
        EXPECT_EQ(dialog->names()->count(), 1);
        selectName(dialog, "alpha");
        QTest::mouseClick(dialog->goToButton(), Qt::LeftButton);
    });
    window->action("editPlacemarks")->trigger();
    // The capital autogen suffix is lower-cased first, so the bitmap beside it opens.
    EXPECT_EQ(window->view()->document().bitmapPath, folder.bitmap);
    // Deleting "single" left only "alpha", and going to a placemark does not remove it.
    EXPECT_EQ(placemarks().items().size(), 1u);
}

} // namespace
} // namespace sylva

// The XML object parameter dialog from its commands: the fields, the four pages, what OK hands
// to the dialog bar, the document and the selected XML objects.
#include "core/platform/atomicfile.h"
#include "fixtures/tilesetup.h"
#include "gui/app/dialogbar.h"
#include "gui/app/mainwindow.h"
#include "gui/library/xmlobjectdialog.h"
#include "gui/view/tileview.h"
#include "gui/widgets/tabpagehost.h"
#include "guifixture.h"
#include "mainwindowfixture.h"
#include "modaldialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

namespace sylva {
namespace {

using guitest::onNextModal;
using guitest::pressOk;
using guitest::typeInto;

// The tests drive the dialog through the window's action or the dialog bar's button and then read
// the results from the document's session. The libraries are written straight into that session,
// so the names, GUIDs and counts the tests expect come from SetUp alone.
class XmlObjectDialogTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        buildWindow();
        // Placing needs a tile.
        openFixtureTile();
        // Two classes are set up: one with two hangars, so that a choice can be told from the
        // default, and the custom one, which new objects join, with a single "Tower".
        LibraryClass hangars{"", "XML Library: Hangars", 0.0f, 0.0f, {}};
        hangars.items.push_back(
            LibraryItem{1.0f, 0.0f, "0123456789ABCDEF0123456789ABCDEF", "Big hangar", "", 40, 25});
        hangars.items.push_back(
            LibraryItem{1.0f, 0.0f, "FEDCBA9876543210FEDCBA9876543210", "Small hangar", "", 20, 10});
        LibraryClass custom{"", customLibraryClassName, 0.0f, 0.0f, {}};
        custom.items.push_back(
            LibraryItem{1.0f, 0.0f, "11112222333344445555666677778888", "Tower", "", 5, 5});
        // The session is changed without the dialog bar taking part, so the bar has to be refilled
        // before it can offer these classes.
        window->document().editableSession().libraries.classes = {hangars, custom};
        window->dialogBar()->refillClasses();
        showWindow(QSize());
    }
    // This is a reference into the session, so each call reads the values as the last dialog left
    // them.
    const XmlObjectParams& params() { return window->view()->document().session().xmlParams; }
};

TEST_F(XmlObjectDialogTest, OkTakesTheFieldsAndTheListChoiceAndStartsPlacing) {
    // Choosing the second entry, "Small hangar", makes the preselection in the dialog
    // distinguishable from a list that simply starts at its first entry.
    window->dialogBar()->objects()->setCurrentIndex(1);
    AutogenObject placed;
    // One of the two XML objects is selected and the other is not, which shows below that OK
    // changes the selected one only.
    placed.selected = 1;
    test::arrange(window->document(), [&](AutogenTile& tile) {
        tile.xmlObjects = {placed, AutogenObject{}};
    });
    // The handler must be registered before the action is triggered, since the modal dialog runs
    // inside trigger() and the test goes on only after it has closed.
    onNextModal<XmlObjectDialog>([](XmlObjectDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "XML object parameter");
        EXPECT_EQ(dialog->scaleBox()->text(), "1");
        EXPECT_TRUE(dialog->aglButton()->isChecked());
        EXPECT_EQ(dialog->complexityBox()->currentText(), "Normal");
        ASSERT_EQ(dialog->pages()->count(), 4);
        EXPECT_EQ(dialog->pages()->tabText(3), "Add GUID");
        // The dialog bar's choice is preselected.
        EXPECT_EQ(dialog->selectFromList()->classes()->currentText(), "XML Library: Hangars");
        EXPECT_EQ(dialog->selectFromList()->objects()->currentText(), "Small hangar");
        typeInto(dialog->scaleBox(), "2.5");
        typeInto(dialog->altitudeBox(), "30");
        dialog->mslButton()->setChecked(true);
        // The box shows readable text such as "Normal", while the parameters hold the word used in
        // the XML: index 5 becomes "EXTREMELY_DENSE".
        dialog->complexityBox()->setCurrentIndex(5);
        // The list moves back to its first entry, so OK has to carry "Big hangar" both to the
        // parameters and to the dialog bar, which still stood on "Small hangar".
        dialog->selectFromList()->objects()->setCurrentIndex(0);
        pressOk(dialog);
    });
    window->action("selectXmlObject")->trigger();
    EXPECT_EQ(params().scale, 2.5f);
    EXPECT_EQ(params().altitude, 30.0f);
    EXPECT_FALSE(params().altitudeIsAgl);
    EXPECT_EQ(params().complexity, "EXTREMELY_DENSE");
    EXPECT_EQ(params().name, "Big hangar");
    EXPECT_EQ(params().guid, "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(window->dialogBar()->selectedObject(), "Big hangar");
    EXPECT_EQ(window->view()->machine().drawMode(), DrawMode::XmlObject);
    // The selected XML object takes the placement values, and that can be undone.
    EXPECT_EQ(tile().xmlObjects[0].scale, 2.5f);
    EXPECT_EQ(tile().xmlObjects[0].imageComplexity, "EXTREMELY_DENSE");
    // The unselected object keeps the scale of a default object.
    EXPECT_EQ(tile().xmlObjects[1].scale, 0.0f);
    EXPECT_TRUE(window->document().canUndo());
}

// The cases cover a value above each of three ranges and a text that is no number; the range in
// the message has to be that of the field typed into.
TEST_F(XmlObjectDialogTest, NumbersOutOfRangeKeepTheDialogOpenWithTheRangeMessage) {
    const struct {
        // Each case names the accessor of its field as a member pointer, because the dialog it is
        // called on exists only once the action has opened it.
        QLineEdit* (XmlObjectDialog::*box)() const;
        const char* typed;
        const char* message;
    } cases[] = {
        {&XmlObjectDialog::scaleBox, "5000", "Please enter a number between 0 and 1000."},
        {&XmlObjectDialog::pitchBox, "400", "Please enter a number between -360 and 360."},
        {&XmlObjectDialog::altitudeBox, "200000", "Please enter a number between -100000 and 100000."},
        {&XmlObjectDialog::scaleBox, "big", "Please enter a number."},
    };
    for (const auto& c : cases) {
        // The recorder lives as long as the test, so without clearing it a case would also see the
        // messages of the one before.
        messages.shown.clear();
        messages.warnings.clear();
        bool keptOpen = false;
        onNextModal<XmlObjectDialog>([&](XmlObjectDialog* dialog) {
            typeInto((dialog->*c.box)(), QString::fromUtf8(c.typed));
            pressOk(dialog);
            // Visibility is read before reject() hides the dialog. The reject itself is needed
            // because a refused OK leaves the modal dialog running, and trigger() would not
            // return.
            keptOpen = dialog->isVisible();
            // The refused field also gets the focus, so the user can correct it at once.
            EXPECT_EQ(dialog->focusWidget(), (dialog->*c.box)()) << c.typed;
            dialog->reject();
        });
        window->action("selectXmlObject")->trigger();
        EXPECT_TRUE(keptOpen) << c.typed;
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        // Equal lists mean that the message was given as a warning and that nothing else was
        // shown.
        EXPECT_EQ(messages.warnings, messages.shown);
        // A refused OK writes none of the fields, so the parameters still have their default
        // values in each round.
        EXPECT_EQ(params(), XmlObjectParams{});
    }
}

TEST_F(XmlObjectDialogTest, CancelChangesNothingAndTheButtonOpensTheDialogToo) {
    onNextModal<XmlObjectDialog>([](XmlObjectDialog* dialog) {
        typeInto(dialog->scaleBox(), "9");
        dialog->reject();
    });
    // This goes through the dialog bar's button instead of the action, so both ways of opening the
    // dialog are covered.
    window->dialogBar()->xmlParams()->click();
    EXPECT_EQ(params(), XmlObjectParams{});
    // OK would have switched to placing XML objects; after a cancel the mode is still the one the
    // window starts in.
    EXPECT_EQ(window->view()->machine().drawMode(), DrawMode::SmartSelect);
}

TEST_F(XmlObjectDialogTest, ANewObjectByGuidJoinsTheCustomLibraryOnce) {
    // Runs the dialog once on its fourth page, "Add GUID", and accepts it. The handler is consumed
    // by the next modal dialog, so each call registers its own.
    const auto declare = [this](const QString& name, const QString& guid) {
        onNextModal<XmlObjectDialog>([name, guid](XmlObjectDialog* dialog) {
            dialog->pages()->setCurrentIndex(3);
            typeInto(dialog->guidPage()->guidEdit(), guid);
            typeInto(dialog->guidPage()->nameEdit(), name);
            dialog->guidPage()->lengthBox()->setValue(12.0);
            pressOk(dialog);
        });
        window->action("selectXmlObject")->trigger();
    };
    declare("Mast", "ABCDEF0123456789ABCDEF0123456789");
    // The pointer leads into the session's list of classes and is used again after the second
    // declaration, so it relies on that declaration adding no class.
    const LibraryClass* custom = window->document().session().libraries.findClass(customLibraryClassName);
    ASSERT_NE(custom, nullptr);
    // The class began with "Tower" alone, so the new object is the second item, at index 1.
    ASSERT_EQ(custom->items.size(), 2u);
    EXPECT_EQ(custom->items[1].name, "Mast");
    EXPECT_EQ(custom->items[1].length, 12.0f);
    EXPECT_EQ(window->dialogBar()->selectedClass().toStdString(), customLibraryClassName);
    EXPECT_EQ(params().length, 12.0f);

    // The name "Tower" is already in the custom library under another GUID. The name decides: no
    // item is added and the existing entry becomes the choice.
    declare("Tower", "99999999999999999999999999999999");
    EXPECT_EQ(custom->items.size(), 2u);
    EXPECT_EQ(window->dialogBar()->selectedObject(), "Tower");
}

TEST_F(XmlObjectDialogTest, ANewObjectWithoutANameAddsNothingToTheLibraries) {
    onNextModal<XmlObjectDialog>([](XmlObjectDialog* dialog) {
        dialog->pages()->setCurrentIndex(3);
        typeInto(dialog->guidPage()->guidEdit(), "ABCDEF0123456789ABCDEF0123456789");
        pressOk(dialog);
    });
    window->action("selectXmlObject")->trigger();
    // The one item is the "Tower" from SetUp, so a GUID without a name left the library as it was.
    EXPECT_EQ(window->document().session().libraries.findClass(customLibraryClassName)->items.size(), 1u);
    // With no classes the dialog has nothing to choose from, and OK must neither fail nor create a
    // custom class of its own.
    window->document().editableSession().libraries.classes.clear();
    window->dialogBar()->refillClasses();
    onNextModal<XmlObjectDialog>([](XmlObjectDialog* dialog) { pressOk(dialog); });
    window->action("selectXmlObject")->trigger();
    EXPECT_TRUE(window->document().session().libraries.classes.empty());
    EXPECT_EQ(window->dialogBar()->classes()->count(), 0);
}

TEST_F(XmlObjectDialogTest, AModelFileGetsAGeneratedGuidAndForwardSlashes) {
    onNextModal<XmlObjectDialog>([](XmlObjectDialog* dialog) {
        dialog->pages()->setCurrentIndex(2);
        AddMdlFilePage* page = dialog->mdlFile();
        // The page asks this function for a path instead of opening a file dialog, which would
        // wait for a user.
        page->chooseFile = [](const QString& title) {
            EXPECT_EQ(title, "Select MDL file");
            return QStringLiteral("C:\\Models\\shed.mdl");
        };
        QTest::mouseClick(page->browseButton(), Qt::LeftButton);
        QTest::mouseClick(page->generateButton(), Qt::LeftButton);
        // The text is kept before the second click, so that two generated GUIDs can be compared;
        // each has 32 characters without separators.
        const QString first = page->guidEdit()->text();
        QTest::mouseClick(page->generateButton(), Qt::LeftButton);
        EXPECT_EQ(page->guidEdit()->text().size(), 32);
        EXPECT_NE(page->guidEdit()->text(), first);
        typeInto(page->nameEdit(), "Shed");
        pressOk(dialog);
    });
    window->action("selectXmlObject")->trigger();
    // The chosen path had backslashes. The parameters and the library item both hold it with
    // forward slashes.
    EXPECT_EQ(params().mdlFile, "C:/Models/shed.mdl");
    EXPECT_EQ(params().guid.size(), 32u);
    const LibraryClass* custom = window->document().session().libraries.findClass(customLibraryClassName);
    ASSERT_NE(custom, nullptr);
    // New items are appended, so the model just declared is the last one.
    EXPECT_EQ(custom->items.back().mdlFile, "C:/Models/shed.mdl");
}

TEST_F(XmlObjectDialogTest, ACustomLibraryIsReadAndKeptInTheSettings) {
    QTemporaryDir dir;
    const std::string library = dir.path().toStdString() + "/Airfield.Objects.xml";
    // The second object has a GUID but no name, so the page is expected to list one of the two.
    ASSERT_TRUE(writeFileAtomically(library, "<LIB><LIBRARYOBJECT><NAME>Windsock</NAME><GUID>"
                                             "AAAABBBBCCCCDDDDEEEEFFFF00001111</GUID></LIBRARYOBJECT>"
                                             "<LIBRARYOBJECT><GUID>22223333444455556666777788889999"
                                             "</GUID></LIBRARYOBJECT></LIB>")
                    .ok());
    onNextModal<XmlObjectDialog>([&library](XmlObjectDialog* dialog) {
        dialog->pages()->setCurrentIndex(1);
        AddCustomLibraryPage* page = dialog->customLibrary();
        // Capturing the path by reference works because the dialog opens and closes within
        // trigger() below, while the string still exists.
        page->chooseFile = [&library](const QString& title) {
            EXPECT_EQ(title, "Select XML library");
            return QString::fromStdString(library);
        };
        QTest::mouseClick(page->browseButton(), Qt::LeftButton);
        // Only named objects are offered.
        ASSERT_EQ(page->objects()->count(), 1);
        EXPECT_EQ(page->objects()->itemText(0), "Windsock");
        pressOk(dialog);
    });
    window->action("selectXmlObject")->trigger();
    // The settings keep the full path, while the class is named after the file with only its last
    // extension removed: "Airfield.Objects.xml" gives "Airfield.Objects".
    EXPECT_EQ(window->document().session().settings.xmlLibraries, std::vector<std::string>{library});
    EXPECT_NE(window->document().session().libraries.findClass("XML Library: Airfield.Objects"), nullptr);
    EXPECT_EQ(window->dialogBar()->selectedClass(), "XML Library: Airfield.Objects");
    EXPECT_EQ(window->dialogBar()->selectedObject(), "Windsock");
    EXPECT_EQ(params().guid, "AAAABBBBCCCCDDDDEEEEFFFF00001111");
}

} // namespace
} // namespace sylva

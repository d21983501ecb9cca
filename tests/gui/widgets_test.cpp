// The folder chooser and the tab page host.
#include "core/platform/messages.h"
#include "gui/widgets/selectfolderdialog.h"
#include "gui/widgets/tabpagehost.h"
#include "modaldialogs.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace sylva {
namespace {

using guitest::typeInto;

// The button is looked up by its standard role Open, because its visible text is "Select".
QPushButton* selectButton(SelectFolderDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
}

TEST(SelectFolderDialogTest, SelectChecksThePathBeforeClosing) {
    QTemporaryDir dir;
    RecordedMessages messages;
    SelectFolderDialog dialog(messages, false, dir.path());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select folder");
    ASSERT_NE(dialog.folderEdit(), nullptr);
    EXPECT_EQ(dialog.folderEdit()->text(), dir.path());
    QPushButton* select = selectButton(dialog);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->text(), "Select");

    // A refused path leaves the dialog open after one message, so the same dialog can take the
    // next path.
    typeInto(dialog.folderEdit(), "//server/share");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Invalid Folder"});

    const QString missing = dir.path() + "/new/folder";
    // Answering no to the question about the missing folder still closes the dialog as accepted
    // with the typed path; only the creation of the folder is left out.
    messages.reply = false;
    typeInto(dialog.folderEdit(), missing + "/");
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenFolder(), missing + "/");
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_FALSE(QDir(missing).exists());
}

TEST(SelectFolderDialogTest, YesCreatesTheMissingFolder) {
    QTemporaryDir dir;
    RecordedMessages messages;
    messages.reply = true;
    SelectFolderDialog dialog(messages, false, dir.path());
    dialog.show();
    typeInto(dialog.folderEdit(), dir.path() + "/made/here");
    dialog.accept();
    // The path was typed without a final slash and comes back with one, while the test above types
    // one and gets no second.
    EXPECT_EQ(dialog.chosenFolder(), dir.path() + "/made/here/");
    EXPECT_TRUE(QDir(dir.path() + "/made/here").exists());
}

TEST(TabPageHostTest, EachPageGetsBackTheControlThatHadTheFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* host = new TabPageHost(&window);
    layout->addWidget(host);
    QWidget* pages[2];
    QLineEdit* edits[2][2];
    for (int p = 0; p < 2; ++p) {
        pages[p] = new QWidget;
        auto* pageLayout = new QVBoxLayout(pages[p]);
        // The loop variable is a reference to the pointer, so the assignment fills the edits array
        // itself.
        for (QLineEdit*& edit : edits[p]) {
            edit = new QLineEdit(pages[p]);
            pageLayout->addWidget(edit);
        }
        // addPage returns the index of the new page. The second number is kept as its user value,
        // so page 1 carries 375 + 1 = 376.
        EXPECT_EQ(host->addPage(QStringLiteral("page %1").arg(p), 375 + p, pages[p], true), p);
    }
    // A null page is refused with -1 and adds no tab, so the count stays at two.
    EXPECT_EQ(host->addPage("none", 0, nullptr, true), -1);
    EXPECT_EQ(host->count(), 2);
    EXPECT_EQ(host->userValue(1).toInt(), 376);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The second field is chosen because a host that merely focused the first control of a page
    // would then fail the check.
    edits[0][1]->setFocus();
    host->setCurrentIndex(1);
    edits[1][0]->setFocus();
    host->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), edits[0][1]);
    host->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), edits[1][0]);
}

} // namespace
} // namespace sylva

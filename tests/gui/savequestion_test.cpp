// The question about unsaved changes as the user meets it: a real message box with Save,
// Discard and Cancel. Cancel, Esc and closing the box keep the tile and the window exactly as
// they were, wherever the question is asked.
#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/mainwindow.h"
#include "gui/app/navigatordialog.h"
#include "gui/app/qtmessages.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace sylva {
namespace {

using guitest::TileFolder;
using test::squareAt;

// The order matters only for the failure trace, which prints the answer as its number: CloseBox
// shows up as 2.
enum class Answer { Escape, CancelButton, CloseBox, Discard };

// Answers the next message box the way a user would, and remembers what it offered.
class QuestionAnswerer {
  public:
    // Create the answerer before the action that asks. The message box holds up its caller but
    // runs an event loop of its own, and the timer fires in that loop, every 5 ms until a visible
    // box turns up.
    explicit QuestionAnswerer(Answer answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box == nullptr || !box->isVisible()) {
                    continue;
                }
                // Polling ends before the answer is given, so one answerer deals with one box only
                // and a timeout during the click cannot answer it twice.
                poll_.stop();
                // Text and buttons are copied before the answer, while the box is sure to exist.
                text = box->text();
                buttons = box->standardButtons();
                answerBox(*box, answer);
                return;
            }
        });
        poll_.start(5);
    }

    // Stays empty when no box appeared, so comparing it with the expected question also catches a
    // change that never asked.
    QString text;
    QMessageBox::StandardButtons buttons;

  private:
    static void answerBox(QMessageBox& box, Answer answer) {
        switch (answer) {
        case Answer::Escape:
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        case Answer::CancelButton:
            box.button(QMessageBox::Cancel)->click();
            break;
        case Answer::CloseBox:
            box.close();
            break;
        case Answer::Discard:
            box.button(QMessageBox::Discard)->click();
            break;
        }
    }

    // Declared last and so destroyed first: no timeout can reach the lambda, which holds this,
    // once the other members are gone.
    QTimer poll_;
};

// Every place that replaces the tile or ends the editor.
struct TileChange {
    const char* name;
    std::function<void(MainWindow&)> run;
};

// The entries run one after another on the same window, so each relies on the cancelled ones
// before it having changed nothing. Seven entries with three answers make 21 rounds.
const TileChange tileChanges[] = {
    {"closing the window", [](MainWindow& w) { w.close(); }},
    {"File Open", [](MainWindow& w) { w.action("open")->trigger(); }},
    {"a recent tile", [](MainWindow& w) { w.openRecentTile(0); }},
    {"Go East", [](MainWindow& w) { w.action("goEast")->trigger(); }},
    {"the Navigator", [](MainWindow& w) { w.navigator()->findChild<QPushButton*>("goE")->click(); }},
    {"a double click beside the tile",
     [](MainWindow& w) {
         // The tile spans 0 to 1, so x = 1.3 lies 0.3 of a tile beyond its east edge, halfway
         // down.
         const ScreenPoint east = w.view()->geometry().tileToScreen({1.3f, 0.5f});
         QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, QPoint(east.x, east.y));
     }},
    {"Merge AGN", [](MainWindow& w) { w.action("mergeAgn")->trigger(); }},
};

class SaveQuestionTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        buildWindow();
        // The parent can be set only after buildWindow, when there is a window to point to.
        boxes.setParent(window.get());
        showWindow();
        openFixtureTile();
        // Gives openRecentTile(0) an entry to open.
        window->recentTiles().add(QString::fromStdString(folder.bitmap.string()));
        // Stands in for the file dialog and counts its calls, so a test can tell whether a change
        // got past the question.
        window->chooseFile = [this](FileChoice, const QString&) {
            ++filesChosen;
            return QString::fromStdString(folder.agn.string());
        };
        // Zoom and drawing mode are set up here so that a cancelled change which resets them is
        // noticed.
        window->view()->zoomIn();
        window->action("house")->trigger();
        window->document().edit({}, [](AutogenTile&) {});
        test::arrange(window->document(),
                      [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    }
    // The undo loop must precede the base class's TearDown: the test's answerer is gone by then,
    // and a question would find nobody to answer it.
    void TearDown() override {
        // The test's own end discards the edit without asking.
        while (window->document().canUndo())
            window->document().undo();
        MainWindowFixture::TearDown();
    }
    // The questions are real message boxes.
    Messages& windowMessages() override { return boxes; }

    QtMessages boxes;
    int filesChosen = 0;
};

TEST_F(SaveQuestionTest, CancelEscAndClosingTheBoxKeepTheTileAndTheWindow) {
    // Mode and zoom are read once, before the first round, so a small drift cannot build up unseen
    // over the rounds.
    const DrawMode mode = window->view()->machine().drawMode();
    const float zoom = window->view()->geometry().zoom;
    for (const TileChange& change : tileChanges) {
        for (const Answer answer : {Answer::Escape, Answer::CancelButton, Answer::CloseBox}) {
            // A fresh answerer for each round, because the previous one stopped at its box.
            QuestionAnswerer answerer(answer);
            change.run(*window);
            SCOPED_TRACE(std::string(change.name) + ", answer " + std::to_string(static_cast<int>(answer)));
            EXPECT_EQ(answerer.text, "Would you like to save your changes?");
            EXPECT_EQ(answerer.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->view()->document().bitmapPath, folder.bitmap);
            EXPECT_EQ(window->view()->tile().houses.size(), 1u);
            EXPECT_TRUE(window->document().isModified());
            EXPECT_EQ(window->view()->machine().drawMode(), mode);
            EXPECT_FLOAT_EQ(window->view()->geometry().zoom, zoom);
            // The count is never reset between rounds, so zero means that no round so far has
            // reached the file choice.
            EXPECT_EQ(filesChosen, 0);
            EXPECT_FALSE(std::filesystem::exists(folder.agn));
        }
    }
}

TEST_F(SaveQuestionTest, DiscardGoesOnWithoutSaving) {
    QuestionAnswerer answerer(Answer::Discard);
    window->action("goEast")->trigger();
    EXPECT_EQ(answerer.text, "Would you like to save your changes?");
    // The offsets 1, 0 name the tile one step east in the same row.
    EXPECT_EQ(window->view()->document().bitmapPath.filename().string(),
              neighbourName(TileFolder::name, 1, 0) + ".bmp");
    EXPECT_TRUE(window->view()->tile().houses.empty());
    // This is the path of the tile that was left, so its absence shows that the discarded house
    // was not written on the way out.
    EXPECT_FALSE(std::filesystem::exists(folder.agn));
}

} // namespace
} // namespace sylva

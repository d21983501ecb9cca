// The editor window on screen after real gestures: what the window system shows of the view must
// be one full paint of the view's state, whatever the view kept, shifted or repainted in part.
#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/mainwindow.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylva {
namespace {

using guitest::TileFolder;
using test::squareAt;

// Each check compares two pictures of the same viewport: onScreen() grabs what the window system
// shows, and fullPaint() draws the view's current scene afresh. A region the view forgot to
// repaint, or shifted wrongly, shows up as differing pixels. The tile holds a row of houses, a row
// of vegetation areas and one tagged object, so that a scroll, a drag or a zoom has something to
// move.
class ViewRepaintTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        folder.writeAgn([](AutogenTile& tile) {
            for (int i = 0; i < 6; ++i) {
                tile.addHouse(squareAt(0.1f + 0.13f * static_cast<float>(i), 0.2f, 0.08f));
                tile.addVegArea(squareAt(0.05f + 0.15f * static_cast<float>(i), 0.6f, 0.12f));
            }
        });
        openWindow(windowSize, guitest::WaitFor::Active);
        // A fatal failure inside openWindow returns only from openWindow, so without this test the
        // set-up would go on with a window that is not usable.
        if (HasFatalFailure())
            return;
        openFixtureTile();
        // This object carries a display name, so turning on the ID tags below gives the view text
        // to draw as well as shapes.
        AutogenObject tagged = squareAt(0.45f, 0.45f, 0.1f);
        tagged.displayName = "Chapel";
        test::arrange(view().document(), [&](AutogenTile& tile) { tile.addLibObject(tagged); });
        view().setShowIdTags(true);
    }

    QWidget* viewport() { return view().viewport(); }
    QPoint at(TilePoint p) {
        const ScreenPoint s = view().geometry().tileToScreen(p);
        return {s.x, s.y};
    }

    QImage fullPaint() {
        const ConstKindLists lists = std::as_const(view().tile()).kindLists();
        // The scene is a copy whose objects pointer is aimed at the local lists, so the painting
        // has to finish before this method returns.
        TileScene scene = view().scene();
        scene.objects = &lists;
        // A QImage of this kind starts with undefined pixels, so the comparison also relies on
        // paintTileScene covering the whole area. The format is the one onScreen() converts to,
        // which lets pixel values be compared directly.
        QImage image(viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        paintTileScene(painter, image.size(), scene);
        return image;
    }

    // What the window system holds of the viewport once every pending paint is done.
    QImage onScreen() {
        // Repaints are queued, so the events are run first, and the short wait then gives the
        // window system time to show the result.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        // The grab takes coordinates relative to the window, not to the viewport, hence the
        // mapping of the viewport's corner.
        const QPoint origin = viewport()->mapTo(window.get(), QPoint(0, 0));
        const QPixmap shot = window->screen()->grabWindow(window->winId(), origin.x(), origin.y(),
                                                          viewport()->width(), viewport()->height());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    void wheel(int delta) {
        // One wheel notch is a delta of 120. The pointer sits at a third of the width, away from
        // the centre.
        const QPoint p(viewport()->width() / 3, viewport()->height() / 2);
        QWheelEvent event(p, viewport()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport(), &event);
    }
};

// The steps build on each other: each starts from the selection, zoom, scroll position and mode
// the previous ones left, so moving or removing one changes what the later ones exercise.
TEST_F(ViewRepaintTest, TheScreenShowsAFullPaintAfterEveryGesture) {
    const auto press = [&](TilePoint p) {
        QTest::mouseMove(viewport(), at(p));
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(p));
    };
    const auto moveTo = [&](TilePoint p) { QTest::mouseMove(viewport(), at(p)); };
    const auto release = [&](TilePoint p) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(p)); };
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"opened", [] {}},
        {"zoom in by the wheel", [&] { wheel(120); }},
        {"scroll right",
         [&] { view().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"scroll down",
         [&] { view().verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"press on a house",
         [&] {
             // The first house was made from (0.1, 0.2) with size 0.08, so this point hits it and
             // the following moves drag it.
             press({0.14f, 0.24f});
         }},
        {"drag it",
         [&] {
             moveTo({0.16f, 0.27f});
         }},
        {"drag it on",
         [&] {
             moveTo({0.19f, 0.25f});
         }},
        {"drop it",
         [&] {
             release({0.19f, 0.25f});
         }},
        {"start a rubber band",
         [&] {
             press({0.02f, 0.5f});
         }},
        {"stretch the band",
         [&] {
             moveTo({0.4f, 0.9f});
         }},
        {"select by the band",
         [&] {
             release({0.4f, 0.9f});
         }},
        {"house mode", [&] { QTest::keyClick(viewport(), Qt::Key_H); }},
        {"front edge",
         [&] {
             // House mode takes two gestures: a drag from press to release gives the front edge,
             // then a move without a button sets the depth and a click places the house.
             press({0.3f, 0.4f});
         }},
        {"front edge drawn",
         [&] {
             moveTo({0.38f, 0.41f});
         }},
        {"front edge released",
         [&] {
             release({0.38f, 0.41f});
         }},
        {"depth",
         [&] {
             moveTo({0.37f, 0.48f});
         }},
        {"house placed",
         [&] {
             press({0.37f, 0.48f});
             release({0.37f, 0.48f});
         }},
        {"undo", [&] { QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier); }},
        {"zoom out by the wheel", [&] { wheel(-120); }},
        {"flip the bitmaps", [&] { view().flipBitmaps(); }},
        {"colours from the settings",
         [&] {
             view().document().editableSession().settings.houseColours.fill = "green";
             view().refreshColours();
         }},
        {"tags off", [&] { view().setShowIdTags(false); }},
        {"resize", [&] { window->resize(820, 760); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        // The screen is read before the expected picture is painted, because onScreen() runs the
        // pending events and these may still change the view's state.
        const QImage shown = onScreen();
        const QImage expected = fullPaint();
        // The loops below use the size of the grab for both images, so unequal sizes have to end
        // the test here.
        ASSERT_EQ(shown.size(), expected.size()) << name;
        QRect differing;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != expected.pixel(x, y)) {
                    // The union grows into one bounding rectangle: differences at (3, 4) and (10,
                    // 6) give x 3, y 4 and a size of 8 x 3.
                    differing |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_TRUE(differing.isEmpty())
            << name << ": pixels differ within (" << differing.x() << ", " << differing.y() << ") "
            << differing.width() << " x " << differing.height();
    }
}

} // namespace
} // namespace sylva

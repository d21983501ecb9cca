// Carries the view widget's mouse events to the draw-mode state machine and its requests back:
// repaints, the "Edit" pop-up menu, the cursor position and moving to a neighbouring tile.
#pragma once

#include "core/view/drawmodemachine.h"

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace sylva {

class ViewMouseBridge final : public QObject, public ViewHost {
    Q_OBJECT
  public:
    ViewMouseBridge(QWidget* viewport, AutogenTile& tile, ViewGeometry& geometry, ShapeTools& tools,
                    QObject* parent = nullptr);

    DrawModeMachine& machine() { return machine_; }
    const DrawModeMachine& machine() const { return machine_; }

    void mousePressed(const QMouseEvent& event);
    void mouseMoved(const QMouseEvent& event);
    void mouseReleased(const QMouseEvent& event);
    void mouseDoubleClicked(const QMouseEvent& event);

    void redraw() override;
    // Qt holds the mouse for the widget while a button is down, and the view tracks the mouse
    // between the presses of a placement, so no grab is needed: a grab left behind by a gesture
    // abandoned through a mode command would take the mouse from the rest of the window.
    void captureMouse() override {}
    void releaseMouse() override {}
    void showEditMenu(ScreenPoint at, bool selectionCommands) override;
    void openNeighbour(int dx, int dy) override;
    void mouseMovedTo(TilePoint tile) override;

  signals:
    void redrawRequested();
    void neighbourRequested(int east, int north);
    void cursorMoved(float x, float y);
    // Emitted just before the pop-up menu is shown, so tests can answer it.
    void editMenuAboutToShow();

  private:
    QWidget* viewport_;
    DrawModeMachine machine_;
};

// The state machine's view of one Qt mouse event.
MouseInput mouseInput(const QMouseEvent& event);

} // namespace sylva

// Qt mouse events in, state machine requests out.
#include "gui/view/viewmousebridge.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace sylva {

// The position is rounded to the nearest whole pixel, so x = 10.6 becomes 11. The middle button is
// read from buttons(), the held state, because button() names none during a move.
MouseInput mouseInput(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y(), event.modifiers().testFlag(Qt::ControlModifier),
            event.buttons().testFlag(Qt::MiddleButton)};
}

ViewMouseBridge::ViewMouseBridge(QWidget* viewport, AutogenTile& tile, ViewGeometry& geometry,
                                 ShapeTools& tools, QObject* parent)
    : QObject(parent), viewport_(viewport), machine_(tile, geometry, *this, tools) {}

void ViewMouseBridge::mousePressed(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        machine_.leftDown(mouseInput(event));
    } else if (event.button() == Qt::MiddleButton) {
        machine_.middleDown(mouseInput(event));
    }
}

void ViewMouseBridge::mouseMoved(const QMouseEvent& event) {
    machine_.mouseMove(mouseInput(event));
}

// The right button is forwarded on its release only, whereas the left one reports both its press
// and its release.
void ViewMouseBridge::mouseReleased(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        machine_.leftUp(mouseInput(event));
    } else if (event.button() == Qt::RightButton) {
        machine_.rightUp(mouseInput(event));
    }
}

// Qt sends this event in place of the second press, so leftDown is not called for that click.
void ViewMouseBridge::mouseDoubleClicked(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        machine_.leftDoubleClick(mouseInput(event));
    }
}

void ViewMouseBridge::redraw() {
    emit redrawRequested();
}

// The menu lives on the stack for one exec, and its actions and their connections go with it. A
// chosen action calls the machine before exec returns, so machine_ is entered while this function
// is still running.
void ViewMouseBridge::showEditMenu(ScreenPoint at, bool selectionCommands) {
    QMenu menu(viewport_);
    menu.setObjectName(QStringLiteral("editPopupMenu"));
    QAction* copyHere = menu.addAction(QStringLiteral("&Copy here"));
    QAction* moveHere = menu.addAction(QStringLiteral("&Move here"));
    QAction* centerHere = menu.addAction(QStringLiteral("&Center here"));
    // Copy and move depend on selectionCommands; centering stays enabled either way.
    copyHere->setEnabled(selectionCommands);
    moveHere->setEnabled(selectionCommands);
    connect(copyHere, &QAction::triggered, this, [this] { machine_.copyHere(); });
    connect(moveHere, &QAction::triggered, this, [this] { machine_.moveHere(); });
    connect(centerHere, &QAction::triggered, this, [this] { machine_.centerHere(); });
    // Emitted before exec, which blocks until the menu closes; by now the actions and their
    // enabled states are complete.
    emit editMenuAboutToShow();
    menu.exec(viewport_->mapToGlobal(QPoint(at.x, at.y)));
}

void ViewMouseBridge::openNeighbour(int dx, int dy) {
    emit neighbourRequested(dx, dy);
}

void ViewMouseBridge::mouseMovedTo(TilePoint tile) {
    emit cursorMoved(tile.x, tile.y);
}

} // namespace sylva

// The editor view widget.
#include "gui/view/tileview.h"

#include "gui/view/bandedpaint.h"
#include "gui/view/bitmapimage.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <utility>

namespace sylva {

TileView::TileView(TileDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document),
      listener_(document.addListener([this](DocumentChanges changes) { documentChanged(changes); })),
      shapeTools_(document), machine_(document, geometry_, *this, shapeTools_),
      edits_(document, geometry_, *this), colours_(ViewColours::fromSettings(document.session().settings)),
      renderer_(paintThreadCount()) {
    setObjectName(QStringLiteral("tileView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(1);
        bar->setPageStep(ViewGeometry::pageStep);
    }
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { onScrollAction(ScrollAxis::Horizontal, action); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { onScrollAction(ScrollAxis::Vertical, action); });
    syncScrollBars();
}

TileView::~TileView() {
    document_.removeListener(listener_);
}

// Objects alone (a drag's steps) only repaint; everything else may change a command's state.
void TileView::documentChanged(DocumentChanges changes) {
    if (changes.has(DocumentChange::Objects) || changes.has(DocumentChange::Selection)) {
        scheduleRepaint();
    }
    if (changes == DocumentChanges(DocumentChange::Objects)) {
        return;
    }
    if (inMachineStep_) {
        stateTold_ = true;
    } else {
        emit stateChanged();
    }
}

template <typename Step> void TileView::runMachine(Step step) {
    const DrawMode mode = machine_.drawMode();
    const DragState drag = machine_.dragState();
    inMachineStep_ = true;
    stateTold_ = false;
    step();
    inMachineStep_ = false;
    // Some steps change the shape without asking for a redraw (a placement's first press); the
    // screen shows the state all the same, and what did not change costs nothing to check.
    scheduleRepaint();
    if (stateTold_ || machine_.drawMode() != mode || machine_.dragState() != drag) {
        emit stateChanged();
    }
}

void TileView::setShadeObjects(bool on) {
    shadeObjects_ = on;
    redraw();
}

void TileView::setShowIdTags(bool on) {
    showIdTags_ = on;
    redraw();
}

void TileView::refreshColours() {
    colours_ = ViewColours::fromSettings(document_.session().settings);
    redraw();
}

void TileView::flipBitmaps() {
    document_.bitmap.flipVertical();
    for (TileBitmap& neighbour : document_.neighbours) {
        neighbour.flipVertical();
    }
    refreshImages();
    redraw();
}

void TileView::refreshImages() {
    tileImage_ = imageFromBitmap(document_.bitmap);
    for (std::size_t i = 0; i < neighbourImages_.size(); ++i) {
        neighbourImages_[i] = imageFromBitmap(document_.neighbours[i]);
    }
}

bool TileView::loadTile(bool keepZoom) {
    if (!document_.loadTile()) {
        return false;
    }
    refreshImages();
    geometry_.setImageSize(document_.bitmap.width(), document_.bitmap.height());
    geometry_.setClientSize(viewport()->width(), viewport()->height());
    if (!keepZoom) {
        geometry_.zoomFit();
    }
    emit tileLoaded();
    redraw();
    return true;
}

bool TileView::openTile(const QString& chosenPath) {
    document_.bitmapPath = TileDocument::bitmapForChosenFile(chosenPath.toStdString());
    document_.saveTargets.clear();
    return loadTile(false);
}

bool TileView::goNeighbour(int east, int north) {
    if (!document_.isOpen() || !document_.askSave()) {
        return false;
    }
    document_.bitmapPath = document_.neighbourPath(east, north);
    document_.saveTargets.clear();
    return loadTile(true);
}

void TileView::zoomIn() {
    geometry_.zoomIn();
    syncScrollBars();
    redraw();
}

void TileView::zoomOut() {
    geometry_.zoomOut();
    syncScrollBars();
    redraw();
}

void TileView::resetZoom() {
    geometry_.resetZoom();
    syncScrollBars();
    redraw();
}

void TileView::compileXmlObjects() {
    if (!document_.isOpen()) {
        return;
    }
    // Every failure has been shown; the editor has nothing more to do about it.
    static_cast<void>(document_.compileXmlObjects(document_.agnPath));
}

TileScene TileView::scene() const {
    TileScene scene;
    scene.geometry = &geometry_;
    scene.tile = tileImage_;
    scene.neighbours = neighbourImages_;
    scene.colours = colours_;
    scene.shadeObjects = shadeObjects_;
    scene.showIdTags = showIdTags_;
    scene.shape = {machine_.drawMode(), machine_.dragState(), &machine_.drawnObject(), machine_.linePoints()};
    return scene;
}

TileScene TileView::sceneWithObjects(const ConstKindLists& lists) const {
    TileScene s = scene();
    s.objects = &lists;
    return s;
}

void TileView::scheduleRepaint() {
    if (inMouseMove_) {
        repaintWanted_ = true;
        return;
    }
    const ConstKindLists lists = std::as_const(document_.tile()).kindLists();
    const QRect changed = renderer_.pendingChange(sceneWithObjects(lists));
    if (!changed.isEmpty()) {
        viewport()->update(changed);
    }
    const ObjectCounts counts = countsOf(lists);
    if (counts != toldCounts_) {
        toldCounts_ = counts;
        emit countersPainted(counts);
    }
}

QRect TileView::renderFrame() {
    const ConstKindLists lists = std::as_const(document_.tile()).kindLists();
    const QRect changed = renderer_.render(sceneWithObjects(lists));
    toldCounts_ = countsOf(lists);
    emit countersPainted(toldCounts_);
    return changed;
}

QImage TileView::paintedImage() {
    renderFrame();
    return renderer_.frame();
}

void TileView::paintEvent(QPaintEvent* event) {
    const QRect changed = renderFrame();
    QPainter painter(viewport());
    painter.drawImage(event->rect(), renderer_.frame(), event->rect());
    // The state may have moved on since the update was asked for; what changed beyond the
    // region of this paint gets a paint of its own.
    const QRegion beyond = QRegion(changed).subtracted(event->region());
    if (!beyond.isEmpty()) {
        viewport()->update(beyond);
    }
}

void TileView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    geometry_.setClientSize(viewport()->width(), viewport()->height());
    syncScrollBars();
}

void TileView::wheelEvent(QWheelEvent* event) {
    if (geometry_.wheel(event->angleDelta().y(), machine_.lastMouse())) {
        redraw();
    }
    event->accept();
}

namespace {

MouseInput mouseInput(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y(), (event->modifiers() & Qt::ControlModifier) != 0,
            (event->buttons() & Qt::MiddleButton) != 0};
}

} // namespace

void TileView::mousePressEvent(QMouseEvent* event) {
    const MouseInput input = mouseInput(event);
    if (event->button() == Qt::LeftButton) {
        runMachine([this, input] { machine_.leftDown(input); });
    } else if (event->button() == Qt::MiddleButton) {
        machine_.middleDown(input);
    }
}

// Moves change no enable rule: a drag only moves, stretches or pans what its press began. A drag
// step tells the document's change and asks for a redraw too; working out what changed is a
// walk over every object, so one walk serves both.
void TileView::mouseMoveEvent(QMouseEvent* event) {
    inMouseMove_ = true;
    machine_.mouseMove(mouseInput(event));
    inMouseMove_ = false;
    if (std::exchange(repaintWanted_, false)) {
        scheduleRepaint();
    }
}

void TileView::mouseReleaseEvent(QMouseEvent* event) {
    const MouseInput input = mouseInput(event);
    if (event->button() == Qt::LeftButton) {
        runMachine([this, input] { machine_.leftUp(input); });
    } else if (event->button() == Qt::RightButton) {
        runMachine([this, input] { machine_.rightUp(input); });
    }
}

void TileView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const MouseInput input = mouseInput(event);
        runMachine([this, input] { machine_.leftDoubleClick(input); });
    }
}

void TileView::redraw() {
    syncScrollBars();
    scheduleRepaint();
}

// Qt already holds the mouse for the viewport while a button is down, and the viewport tracks
// the moves between the presses of a placement. An explicit grab would outlive a gesture that a
// mode command abandons, and until then the toolbar and menus would get no clicks.
void TileView::captureMouse() {}

void TileView::releaseMouse() {}

// The pop-up's actions take their states from the command router, whose rule for Copy here and
// Move here is the machine's.
void TileView::showEditMenu(ScreenPoint at, bool) {
    if (editMenu_ == nullptr) {
        return;
    }
    emit stateChanged();
    editMenu_->exec(viewport()->mapToGlobal(QPoint(at.x, at.y)));
}

void TileView::mouseMovedTo(TilePoint at) {
    if (document_.hasTileName()) {
        emit cursorMoved(QString::fromStdString(cursorPaneText(at.x, at.y)));
    }
}

void TileView::scrollContentsBy(int, int) {
    // The geometry owns the scroll positions; the bars only mirror them.
}

void TileView::onScrollAction(ScrollAxis axis, int action) {
    QScrollBar* bar = axis == ScrollAxis::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    bool changed = false;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        changed = geometry_.scroll(axis, ScrollAction::LineUp);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        changed = geometry_.scroll(axis, ScrollAction::LineDown);
        break;
    case QAbstractSlider::SliderPageStepSub:
        changed = geometry_.scroll(axis, ScrollAction::PageUp);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        changed = geometry_.scroll(axis, ScrollAction::PageDown);
        break;
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
        changed = geometry_.scroll(axis, ScrollAction::Thumb, bar->sliderPosition());
        break;
    default:
        return;
    }
    bar->setSliderPosition(axis == ScrollAxis::Horizontal ? geometry_.scrollX : geometry_.scrollY);
    if (changed) {
        redraw();
    }
}

void TileView::syncScrollBars() {
    const QSignalBlocker blockHorizontal(horizontalScrollBar());
    const QSignalBlocker blockVertical(verticalScrollBar());
    horizontalScrollBar()->setRange(0, geometry_.maxScrollX);
    verticalScrollBar()->setRange(0, geometry_.maxScrollY);
    horizontalScrollBar()->setValue(geometry_.scrollX);
    verticalScrollBar()->setValue(geometry_.scrollY);
}

} // namespace sylva

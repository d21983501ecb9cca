// Every transition of the view's draw modes and drag states, and the edits the mouse makes.
#include "core/view/drawmodemachine.h"

#include <algorithm>
#include <cmath>

namespace sylva {

namespace {

// Turns mode commands and mouse events into changes of two shared states, the draw mode and the
// drag state, and into edits of the tile document. A command picks the mode; a press then begins a
// gesture, moves reshape the drawn object, the collected vertices or the selection, and a release,
// a further press or a right click finishes it. The press and release handlers look for a pan
// before they look at the mode, so panning leaves the drawing mode as it was.
struct ModeChoice {
    ModeCommand command;
    DrawMode mode;
    // Line and polygon commands start collecting vertices.
    bool collects;
};

// Pan and SmartSelect have no row, because command() and isChecked() deal with them before any
// lookup.
constexpr ModeChoice modeChoices[] = {
    {ModeCommand::Move, DrawMode::Move, false},
    {ModeCommand::MoveToolbar, DrawMode::Move, false},
    {ModeCommand::Select, DrawMode::Select, false},
    {ModeCommand::ZoomArea, DrawMode::ZoomArea, false},
    {ModeCommand::House, DrawMode::House, false},
    {ModeCommand::HouseLine, DrawMode::House, true},
    {ModeCommand::HouseLineToolbar, DrawMode::House, true},
    {ModeCommand::RowHouse, DrawMode::RowHouse, false},
    {ModeCommand::RowHouseLine, DrawMode::RowHouse, true},
    {ModeCommand::RowHouseLineToolbar, DrawMode::RowHouse, true},
    {ModeCommand::SimpleVegArea, DrawMode::VegArea, false},
    {ModeCommand::PolygonTreeArea, DrawMode::VegArea, true},
    {ModeCommand::LibObject, DrawMode::LibObject, false},
    {ModeCommand::LibObjectLine, DrawMode::LibObject, true},
    {ModeCommand::SingleTree, DrawMode::SingleTree, false},
    {ModeCommand::XmlObject, DrawMode::XmlObject, false},
    {ModeCommand::XmlObjectLine, DrawMode::XmlObject, true},
};

const ModeChoice* findChoice(ModeCommand command) {
    const auto* found = std::find_if(std::begin(modeChoices), std::end(modeChoices),
                                     [command](const ModeChoice& c) { return c.command == command; });
    return found == std::end(modeChoices) ? nullptr : found;
}

float distance(TilePoint a, TilePoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// SmartSelect is left out: a press in it switches the mode to SmartBand before the band starts.
bool isBandMode(DrawMode mode) {
    return mode == DrawMode::Select || mode == DrawMode::SmartBand || mode == DrawMode::ZoomArea ||
           mode == DrawMode::VegArea;
}

// Away from the front edge by the fixed depth, on the side of the mouse.
float depthStep(float from, float mouse, float depth) {
    // From 10 with depth 4, a mouse at 12 gives 14 and a mouse at 7 gives 6; a mouse exactly on
    // the edge counts as the upper side.
    return from <= mouse ? from + depth : from - depth;
}

} // namespace

DrawModeMachine::DrawModeMachine(TileDocument& document, ViewGeometry& geometry, ViewHost& host,
                                 ShapeTools& tools)
    : document_(document), geometry_(geometry), host_(host), tools_(tools) {}

void DrawModeMachine::command(ModeCommand command) {
    if (command == ModeCommand::Pan) {
        // The draw mode is kept, and leftUp() comes back to this state after each pan, so one
        // command serves several drags.
        dragState_ = DragState::PanArmed;
        return;
    }
    if (command == ModeCommand::SmartSelect) {
        // Leaves the drag state alone, so an armed pan stays armed.
        drawMode_ = DrawMode::SmartSelect;
        return;
    }
    const ModeChoice* choice = findChoice(command);
    if (choice == nullptr) {
        return;
    }
    if (choice->collects) {
        startLine(choice->mode);
        return;
    }
    drawMode_ = choice->mode;
    // Idle drops whatever gesture was under way, an armed pan included.
    dragState_ = DragState::Idle;
    host_.redraw();
}

bool DrawModeMachine::isChecked(ModeCommand command) const {
    const bool collecting = dragState_ == DragState::Collecting;
    const bool panning = dragState_ == DragState::PanArmed || dragState_ == DragState::Panning;
    switch (command) {
    case ModeCommand::Pan:
        return panning;
    case ModeCommand::SmartSelect:
        // SmartMove and SmartBand are passing modes of a smart gesture, so the command stays
        // checked while the mouse drags.
        return drawMode_ == DrawMode::SmartSelect || drawMode_ == DrawMode::SmartMove ||
               drawMode_ == DrawMode::SmartBand;
    case ModeCommand::Select:
        // Arming a pan does not change the draw mode; without the second test Pan and Select would
        // both be checked.
        return drawMode_ == DrawMode::Select && !panning;
    case ModeCommand::Move:
    case ModeCommand::MoveToolbar:
    case ModeCommand::ZoomArea:
    case ModeCommand::SingleTree:
        // The lookup is used without a null test, so the commands of these cases must keep their
        // rows in modeChoices.
        return drawMode_ == findChoice(command)->mode;
    default:
        break;
    }
    const ModeChoice* choice = findChoice(command);
    // Commands that share a mode are told apart by collecting: in House mode with vertices being
    // collected, HouseLine is checked and House is not.
    return choice != nullptr && drawMode_ == choice->mode && collecting == choice->collects;
}

bool DrawModeMachine::isEnabled(ModeCommand command, bool tileNameSet) const {
    if (command == ModeCommand::Move || command == ModeCommand::MoveToolbar) {
        return tileNameSet && document_.tile().anySelected();
    }
    return tileNameSet;
}

void DrawModeMachine::startLine(DrawMode mode) {
    drawMode_ = mode;
    dragState_ = DragState::Collecting;
    // The last entry is always the floating vertex, so a list being collected starts with one; (0,
    // 0) only holds its place until the first move or click.
    linePoints_.assign(1, TilePoint{0.0f, 0.0f});
    host_.redraw();
}

// The floating vertex follows the pointer only once it moves: a click with no move since the
// mode began, or since the last click, still fixes the vertex where it was made.
void DrawModeMachine::addVertex(TilePoint at) {
    // Needs a list that is not empty, which startLine() provides. Clicks at A and then B leave A,
    // B, B: two fixed vertices and a new floating one.
    linePoints_.back() = at;
    linePoints_.push_back(at);
    host_.redraw();
}

void DrawModeMachine::startBand(TilePoint at) {
    // With all corners on the press, a release without a move leaves a band of no size, which
    // finishSelection() treats as a click.
    drawnObject_.corners.fill(at);
    dragState_ = DragState::Dragging;
    host_.captureMouse();
}

// The press records the undo step the whole drag belongs to; the moves that follow are steps of
// it, not recorded again.
void DrawModeMachine::startMoving(TilePoint at) {
    document_.edit({}, [](AutogenTile&) {});
    dragState_ = DragState::Moving;
    dragAnchor_ = at;
    host_.captureMouse();
}

// ---- left button down ----------------------------------------------------------------------

void DrawModeMachine::leftDown(const MouseInput& input) {
    const TilePoint at = geometry_.screenToTile(input.x, input.y);
    if (dragState_ == DragState::PanArmed) {
        // mouseMove() measures the whole pan from these two starting values, so both must be taken
        // before the state changes to Panning.
        panStartMouse_ = {input.x, input.y};
        panStartScroll_ = {geometry_.scrollX, geometry_.scrollY};
        dragState_ = DragState::Panning;
        return;
    }
    switch (drawMode_) {
    case DrawMode::Move:
        startMoving(at);
        break;
    case DrawMode::Select:
    case DrawMode::ZoomArea:
    case DrawMode::VegArea:
        if (dragState_ == DragState::Collecting) {
            addVertex(at);
        } else {
            startBand(at);
        }
        break;
    case DrawMode::SmartSelect:
        smartPress(input, at);
        break;
    case DrawMode::House:
    case DrawMode::RowHouse:
    case DrawMode::LibObject:
    case DrawMode::XmlObject:
        placingPress(at);
        break;
    case DrawMode::SingleTree:
        placeSingleTree(at);
        break;
    case DrawMode::SmartMove:
    case DrawMode::SmartBand:
        break;
    }
}

void DrawModeMachine::smartPress(const MouseInput& input, TilePoint at) {
    const HitResult hit = hitTest(document_.tile(), geometry_, input.x, input.y);
    // A press on an object without Ctrl starts a move; anything else starts a rubber band.
    // leftUp() leads both back to SmartSelect.
    if (hit.kind != PickKind::None && !input.ctrl) {
        drawMode_ = DrawMode::SmartMove;
        // Lives until the return below, so the change of selection and the edit in startMoving()
        // fall into one batch.
        const TileDocument::ChangeBatch batch(document_);
        // An object that is already selected keeps the whole selection, so a group can be dragged
        // by one of its members; another object replaces the selection first.
        if (!hit.selected) {
            document_.preview(DocumentChange::Selection, [&](AutogenTile& tile) {
                tile.setAllSelected(0);
                selectAt(tile, geometry_, input.x, input.y, nextPickKind_);
            });
            host_.redraw();
        }
        startMoving(at);
        return;
    }
    drawMode_ = DrawMode::SmartBand;
    // With Ctrl the present selection stays as it is for finishSelection(), which takes the key
    // into account again.
    if (!input.ctrl && document_.tile().anySelected()) {
        document_.preview(DocumentChange::Selection, [](AutogenTile& tile) { tile.setAllSelected(0); });
        host_.redraw();
    }
    startBand(at);
}

void DrawModeMachine::placingPress(TilePoint at) {
    // Placing an object takes two presses: the first fixes corner 0, its release fixes the front
    // edge, the moves after that set the depth, and the second press creates the object.
    switch (dragState_) {
    // leftUp() normally ends FrontEdge, so a press that still finds it stands in for the release
    // and goes on to the depth.
    case DragState::FrontEdge:
        dragState_ = DragState::Dragging;
        host_.captureMouse();
        break;
    case DragState::Dragging:
        createPlacedObject();
        break;
    case DragState::Collecting:
        addVertex(at);
        break;
    case DragState::Idle:
    case DragState::Moving:
        startPlacing(at);
        break;
    case DragState::PanArmed:
    case DragState::Panning:
        break;
    }
}

void DrawModeMachine::startPlacing(TilePoint at) {
    // Only the fixed-size modes need a template; for the other placing modes dragFrontEdge() and
    // dragDepth() take the size straight from the mouse.
    if (hasFixedSize(drawMode_)) {
        const PlacementTemplate placement = tools_.placementFor(drawMode_);
        placeLength_ = placement.length;
        placeDepth_ = placement.depth;
        if (placement.key) {
            drawnObject_.key = *placement.key;
        }
        drawnObject_.displayName = placement.displayName;
        if (drawMode_ == DrawMode::XmlObject) {
            drawnObject_.scale = placement.scale;
            drawnObject_.pitch = placement.pitch;
            drawnObject_.altitude = placement.altitude;
            drawnObject_.altitudeIsAgl = placement.altitudeIsAgl;
            drawnObject_.imageComplexity = placement.imageComplexity;
            // The outline is drawn at the scaled size: a length of 20 at scale 1.5 gives a front
            // edge of 30.
            placeLength_ *= placement.scale;
            placeDepth_ *= placement.scale;
        }
    }
    drawnObject_.selected = 0;
    // drawnObject_ is shared with the rubber bands, so corners left by an earlier gesture must be
    // overwritten here.
    drawnObject_.corners.fill(at);
    dragState_ = DragState::FrontEdge;
    host_.captureMouse();
}

void DrawModeMachine::createPlacedObject() {
    dragState_ = DragState::Idle;
    // Corners 1 and 2 span the depth. An object that is too shallow, or whose depth is not a
    // number, is not added, but the gesture still ends.
    if (distance(drawnObject_.corners[1], drawnObject_.corners[2]) > minimumEdge) {
        // placedKind() can be dereferenced because leftDown() comes here only in the four placing
        // modes, and each of them has a kind.
        document_.edit(DocumentChange::Objects,
                       [this](AutogenTile& tile) { tile.add(*placedKind(drawMode_), drawnObject_); });
    }
    host_.releaseMouse();
    host_.redraw();
}

void DrawModeMachine::placeSingleTree(TilePoint at) {
    // The click is the centre of the square, so half its size comes off both axes; the corners
    // then run in the same order as those of dragBand().
    const float half = treeSize / 2;
    const float x = at.x - half;
    const float y = at.y - half;
    AutogenObject tree;
    tree.corners = {TilePoint{x, y}, TilePoint{x + treeSize, y}, TilePoint{x + treeSize, y + treeSize},
                    TilePoint{x, y + treeSize}};
    document_.edit(DocumentChange::Objects, [&tree](AutogenTile& tile) { tile.addVegArea(tree); });
    host_.redraw();
}

// ---- mouse move ----------------------------------------------------------------------------

void DrawModeMachine::mouseMove(const MouseInput& input) {
    const TilePoint at = geometry_.screenToTile(input.x, input.y);
    // Stored before any drag is handled, because the drag helpers below read mouseTile_, and the
    // menu and keyboard commands later use the last position.
    mouseTile_ = at;
    lastMouse_ = {input.x, input.y};
    host_.mouseMovedTo(at);
    // The middle button pans without touching the drag state, so a gesture under way goes on after
    // it.
    if (input.middleButton || dragState_ == DragState::Panning) {
        // Measured from the start of the pan, so a skipped move event does no harm: scroll 100,
        // press at 300 and mouse at 280 give 120.
        geometry_.scrollX = panStartScroll_.x + panStartMouse_.x - input.x;
        geometry_.scrollY = panStartScroll_.y + panStartMouse_.y - input.y;
        geometry_.updateScrollRanges();
        host_.redraw();
    }
    if (dragState_ == DragState::Moving) {
        document_.preview(DocumentChange::Objects, [&](AutogenTile& tile) {
            tile.moveSelected(at.x - dragAnchor_.x, at.y - dragAnchor_.y);
        });
        // Each preview shifts by the step since the last move, so the anchor must follow. From 10,
        // moves to 12 and 15 shift by 2 and 3; with a fixed anchor they would add up to 7.
        dragAnchor_ = at;
        host_.redraw();
    }
    if (isBandMode(drawMode_) && dragState_ == DragState::Dragging) {
        dragBand();
    } else if (dragState_ == DragState::Collecting) {
        if (!linePoints_.empty()) {
            linePoints_.back() = at;
        }
        host_.redraw();
    } else if (isPlacingMode(drawMode_) && dragState_ == DragState::FrontEdge) {
        dragFrontEdge();
    } else if (isPlacingMode(drawMode_) && dragState_ == DragState::Dragging) {
        dragDepth();
    }
}

void DrawModeMachine::dragBand() {
    auto& c = drawnObject_.corners;
    const TilePoint m = mouseTile_;
    // Corner 0 stays at the press, so a band dragged left or up has its corner 0 at the right or
    // bottom.
    c[1] = {m.x, c[0].y};
    c[2] = m;
    c[3] = {c[0].x, m.y};
    host_.redraw();
}

void DrawModeMachine::dragFrontEdge() {
    auto& c = drawnObject_.corners;
    TilePoint end = mouseTile_;
    if (hasFixedSize(drawMode_)) {
        const float d = distance(c[0], mouseTile_);
        // With the mouse back on the first corner there is no direction: the edge collapses.
        end = c[0];
        if (d > 0.0f) {
            // Only the direction comes from the mouse: from (0, 0) with the mouse at (3, 4) and a
            // length of 10, the distance is 5 and the edge ends at (6, 8).
            end = {c[0].x + (mouseTile_.x - c[0].x) / d * placeLength_,
                   c[0].y + (mouseTile_.y - c[0].y) / d * placeLength_};
        }
    }
    c[1] = end;
    // Corner 2 lies on corner 1 until dragDepth() runs, so the depth is zero and a creating press
    // without a further move adds nothing.
    c[2] = end;
    host_.redraw();
}

// The depth runs along the perpendicular to the front edge through corner 1; the object is the
// parallelogram on the front edge.
void DrawModeMachine::dragDepth() {
    auto& c = drawnObject_.corners;
    const TilePoint m = mouseTile_;
    const bool fixed = hasFixedSize(drawMode_);
    // A vertical front edge divides by zero and gives an infinite slope, which makes h zero and
    // the perpendicular level. A collapsed edge gives 0 / 0, not a number, and takes the last
    // branch along with the level edge.
    const float u = (c[1].y - c[0].y) / (c[1].x - c[0].x);
    TilePoint c2;
    if (u != 0.0f && !std::isnan(u)) {
        const float h = -1.0f / u;
        const float i = c[1].y - c[1].x * h;
        // The mouse leads on the axis along which the perpendicular runs further: x for a steep
        // front edge, y for a flat one. With corners (0, 0) and (10, 5), u is 0.5, h is -2 and i
        // is 25; a mouse at y 15 puts corner 2 at (5, 15).
        if (std::fabs(u) >= 1.0f) {
            c2.x = fixed ? depthStep(c[1].x, m.x, placeDepth_) : m.x;
            c2.y = i + h * c2.x;
        } else {
            c2.y = fixed ? depthStep(c[1].y, m.y, placeDepth_) : m.y;
            c2.x = (c2.y - i) / h;
        }
    } else {
        c2.x = c[1].x;
        c2.y = fixed ? depthStep(c[1].y, m.y, placeDepth_) : m.y;
    }
    c[2] = c2;
    // Corner 0 plus the step from corner 1 to corner 2 closes the parallelogram; in the example
    // above this gives (-5, 10).
    c[3] = {c2.x - c[1].x + c[0].x, c2.y - c[1].y + c[0].y};
    host_.redraw();
}

// ---- left button up ------------------------------------------------------------------------

void DrawModeMachine::leftUp(const MouseInput& input) {
    const TilePoint at = geometry_.screenToTile(input.x, input.y);
    if (dragState_ == DragState::Panning) {
        dragState_ = DragState::PanArmed;
        return;
    }
    switch (drawMode_) {
    case DrawMode::Move:
        dragState_ = DragState::Idle;
        host_.releaseMouse();
        host_.redraw();
        break;
    case DrawMode::SmartMove:
        dragState_ = DragState::Idle;
        drawMode_ = DrawMode::SmartSelect;
        host_.releaseMouse();
        host_.redraw();
        break;
    case DrawMode::Select:
    case DrawMode::SmartBand:
        finishSelection(input, at);
        break;
    case DrawMode::ZoomArea:
        dragState_ = DragState::Idle;
        host_.releaseMouse();
        geometry_.zoomToRect(drawnObject_.corners[0], drawnObject_.corners[2]);
        host_.redraw();
        break;
    case DrawMode::VegArea:
        // Only a band this mode's press began becomes an area: a release that no press of the
        // mode led to (the one after a double click, a gesture begun in another mode) would
        // add the last band again.
        if (dragState_ == DragState::Dragging) {
            document_.edit(DocumentChange::Objects,
                           [this](AutogenTile& tile) { tile.addVegArea(drawnObject_); });
            dragState_ = DragState::Idle;
            host_.releaseMouse();
            host_.redraw();
        }
        break;
    case DrawMode::House:
    case DrawMode::RowHouse:
    case DrawMode::LibObject:
    case DrawMode::XmlObject:
        if (dragState_ == DragState::FrontEdge) {
            // The mouse stays held for the depth until the creating press.
            const bool longEnough = distance(drawnObject_.corners[0], drawnObject_.corners[1]) >= minimumEdge;
            // An edge below minimumEdge, such as a click without a move, drops the placement, and
            // the next press starts a new one.
            dragState_ = longEnough ? DragState::Dragging : DragState::Idle;
            host_.redraw();
        }
        break;
    case DrawMode::SmartSelect:
    case DrawMode::SingleTree:
        break;
    }
}

void DrawModeMachine::finishSelection(const MouseInput& input, TilePoint at) {
    // moveHere() and copyHere() measure their shift from this point.
    selectAnchor_ = at;
    const auto& c = drawnObject_.corners;
    document_.preview(DocumentChange::Selection, [&](AutogenTile& tile) {
        // Corner 1 differs from corner 0 only in x and corner 2 shares its y with the mouse, so
        // this asks whether the band has any width or height. If it has neither, the gesture was a
        // click.
        if (c[0].x != c[1].x || c[0].y != c[2].y) {
            selectInRect(tile, drawnObject_, input.ctrl);
        } else {
            if (!input.ctrl) {
                tile.setAllSelected(0);
            }
            selectAt(tile, geometry_, input.x, input.y, nextPickKind_);
        }
    });
    dragState_ = DragState::Idle;
    // Select stays on for the next band; only the passing SmartBand gives way.
    if (drawMode_ == DrawMode::SmartBand) {
        drawMode_ = DrawMode::SmartSelect;
    }
    host_.releaseMouse();
    host_.redraw();
}

// ---- right and middle buttons, double click ------------------------------------------------

void DrawModeMachine::rightUp(const MouseInput& input) {
    // While vertices are collected the right button ends the line or polygon, so the edit menu
    // does not open.
    if (dragState_ == DragState::Collecting) {
        if (isPlacingMode(drawMode_)) {
            finishLine();
        } else if (drawMode_ == DrawMode::VegArea) {
            finishPolygon();
        }
        return;
    }
    if (onTile(input)) {
        host_.showEditMenu({input.x, input.y}, document_.tile().anySelected());
    }
}

void DrawModeMachine::finishLine() {
    // The first clicked vertex and the floating one make two points: one vertex is no line.
    if (linePoints_.size() >= 3) {
        // Puts the floating vertex on the last clicked one, so the line ends there and not at the
        // pointer: A, B, P becomes A, B, B.
        linePoints_.back() = linePoints_[linePoints_.size() - 2];
        host_.redraw();
        tools_.completeLine(*placedKind(drawMode_), linePoints_);
    }
    // The state stays Collecting, so the next click begins another line in the same mode.
    linePoints_.assign(1, TilePoint{0.0f, 0.0f});
    host_.redraw();
}

void DrawModeMachine::finishPolygon() {
    if (!linePoints_.empty()) {
        // The floating vertex becomes a copy of the first, which closes the ring: A, B, C, P
        // becomes A, B, C, A.
        linePoints_.back() = linePoints_.front();
    }
    host_.redraw();
    tools_.completePolygon(linePoints_);
    host_.redraw();
    // Goes through startLine(), which clears the vertices and makes ready for the next polygon.
    command(ModeCommand::PolygonTreeArea);
}

bool DrawModeMachine::onTile(const MouseInput& input) const {
    const ScreenPoint p = geometry_.screenToPixel(input.x, input.y);
    // The far edges still count as the tile, in line with the strict comparisons in
    // leftDoubleClick().
    return 0 <= p.x && p.x <= geometry_.imageWidth && 0 <= p.y && p.y <= geometry_.imageHeight;
}

void DrawModeMachine::middleDown(const MouseInput& input) {
    // Only notes where the pan starts; mouseMove() does the scrolling while the button is held.
    panStartMouse_ = {input.x, input.y};
    panStartScroll_ = {geometry_.scrollX, geometry_.scrollY};
}

void DrawModeMachine::leftDoubleClick(const MouseInput& input) {
    const ScreenPoint p = geometry_.screenToPixel(input.x, input.y);
    const int width = geometry_.imageWidth;
    // Both axes are measured against the width: tiles are square.
    const int dx = p.x > width ? 1 : (p.x < 0 ? -1 : 0);
    // Pixel rows grow downwards but dy grows upwards, so its signs are reversed: a double click at
    // (-3, -3) asks for the neighbour at dx -1, dy 1.
    const int dy = p.y > width ? -1 : (p.y < 0 ? 1 : 0);
    if (dx != 0 || dy != 0) {
        if (host_.openNeighbour(dx, dy)) {
            // In this mode the next button release runs finishSelection(), which turns the mode
            // back into SmartSelect.
            drawMode_ = DrawMode::SmartBand;
            dragState_ = DragState::Idle;
        }
        return;
    }
    copyHere();
}

// ---- pop-up menu and keyboard commands -----------------------------------------------------

void DrawModeMachine::moveHere() {
    if (!canMoveOrCopyHere()) {
        return;
    }
    document_.edit(DocumentChange::Objects, [this](AutogenTile& tile) {
        tile.moveSelected(mouseTile_.x - selectAnchor_.x, mouseTile_.y - selectAnchor_.y);
    });
    // The anchor travels with the selection: from 10 to a mouse at 25 the shift is 15, and a
    // repeat without a mouse move shifts by 0.
    selectAnchor_ = mouseTile_;
    host_.redraw();
}

void DrawModeMachine::copyHere() {
    // Without a selection the copy would only empty the clipboard.
    if (!canMoveOrCopyHere()) {
        return;
    }
    document_.copySelected(false);
    document_.paste(mouseTile_.x - selectAnchor_.x, mouseTile_.y - selectAnchor_.y);
    selectAnchor_ = mouseTile_;
    // In Move mode the next press starts dragging the selection, wherever it lands.
    drawMode_ = DrawMode::Move;
    dragState_ = DragState::Idle;
    host_.redraw();
}

void DrawModeMachine::centerHere() {
    // Scrolls by the distance from the middle of the client: in a width of 800 a mouse at 500 adds
    // 100.
    geometry_.scrollX += lastMouse_.x - geometry_.clientWidth / 2;
    geometry_.scrollY += lastMouse_.y - geometry_.clientHeight / 2;
    host_.redraw();
}

void DrawModeMachine::clickAtLastMouse() {
    // The press must come first, since leftUp() finishes what leftDown() began.
    pressAtLastMouse();
    releaseAtLastMouse();
}

void DrawModeMachine::pressAtLastMouse() {
    leftDown({lastMouse_.x, lastMouse_.y});
}

void DrawModeMachine::releaseAtLastMouse() {
    leftUp({lastMouse_.x, lastMouse_.y});
}

} // namespace sylva

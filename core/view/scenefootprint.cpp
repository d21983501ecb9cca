// Screen areas of objects and of the shape in progress, and what changed between two paints.
#include "core/view/scenefootprint.h"

#include "core/view/screenpixel.h"
#include "core/view/viewcolours.h"

#include <algorithm>
#include <climits>

namespace sylva {

namespace {

// Outlines are one pixel wide on the corners themselves; one pixel more keeps rounding honest.
constexpr int outlineMargin = 2;
// Tags carry a one-pixel outline, and glyphs may overhang their advance a little.
constexpr int tagMargin = 4;

// The bounds start inside out so that the first point sets all four sides, which is why an empty
// list must return beforehand. A single point (5,7) gives left 5, top 7, right 6, bottom 8.
ClientRect boundsOf(std::span<const ScreenPoint> points) {
    if (points.empty()) {
        return {};
    }
    ClientRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const ScreenPoint& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    // Right and bottom are exclusive. Screen pixels are saturated well inside int, so this and
    // the margins added later cannot overflow.
    ++r.right;
    ++r.bottom;
    return r;
}

std::array<ScreenPoint, 4> screenCorners(const ViewGeometry& g, const AutogenObject& object) {
    std::array<ScreenPoint, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = g.tileToScreen(object.corners[i]);
    }
    return corners;
}

// tagArea and idTagAnchor both use this mean, so the area reserved for a tag lies around the
// anchor that is handed out.
ScreenPoint meanOf(std::span<const ScreenPoint, 4> corners) {
    float x = 0.0f;
    float y = 0.0f;
    for (const ScreenPoint& p : corners) {
        x += static_cast<float>(p.x);
        y += static_cast<float>(p.y);
    }
    return {saturatedPixel(x / 4.0f), saturatedPixel(y / 4.0f)};
}

ClientRect tagArea(std::span<const ScreenPoint, 4> corners, const std::string& name, const TagMetrics& tags) {
    const ScreenPoint anchor = meanOf(corners);
    // Without a measuring function the text counts as zero wide. The extra pixel makes up for the
    // halving: a width of 25 gives 13 to each side.
    const int halfWidth = (tags.textWidth ? tags.textWidth(name) : 0) / 2 + 1;
    // Two opposite corners are enough for boundsOf to span the text, from the ascent above the
    // anchor to the descent below it.
    const ScreenPoint reach[] = {{anchor.x - halfWidth, anchor.y - tags.ascent},
                                 {anchor.x + halfWidth, anchor.y + tags.descent}};
    return boundsOf(reach).grown(tagMargin);
}

// Rectangles grouped by where they lie after a scroll: those that changed, then those across each
// side of the client (top, bottom, left, right).
class ScrollRepaint {
  public:
    explicit ScrollRepaint(const ClientRect& client) : client_(client) {}

    void addChanged(const ClientRect& area) { add(0, area); }

    // `edge` is the client the area was painted in, in the same pixels as the area.
    void addIfAcross(const ClientRect& area, const ClientRect& edge) {
        // An area entirely outside the edge is dropped here, and one entirely inside passes but
        // finds no side set below. Only areas cut by a side are added.
        if (area.isEmpty() || !area.intersects(edge)) {
            return;
        }
        // The order of the tests gives the group numbers 1 to 4. The first side that matches takes
        // the area, so one that crosses both bottom and right is added to the bottom group alone.
        const bool sides[] = {area.top<edge.top, area.bottom> edge.bottom,
                              area.left<edge.left, area.right> edge.right};
        for (std::size_t side = 0; side < 4; ++side) {
            if (sides[side]) {
                add(side + 1, area);
                return;
            }
        }
    }

    // Returns at most five rectangles, which may overlap, and none when nothing was added.
    std::vector<ClientRect> rectangles() const {
        std::vector<ClientRect> out;
        for (const ClientRect& group : groups_) {
            if (!group.isEmpty()) {
                out.push_back(group);
            }
        }
        return out;
    }

  private:
    void add(std::size_t group, const ClientRect& area) {
        // Clipping comes before joining, so an area reaching far outside the client cannot stretch
        // its group. Keeping the sides apart stops a strip at the top and one at the bottom from
        // joining into a rectangle over the whole client.
        groups_[group] = groups_[group].united(area.intersected(client_));
    }

    ClientRect client_;
    std::array<ClientRect, 5> groups_{};
};

// Works on a copy, so the earlier footprint stays as it was. The selection flag and the name hash
// are carried over unchanged, and a comparison after the shift still notices when they differ.
ObjectFootprint shiftedBy(ObjectFootprint footprint, int dx, int dy) {
    footprint.area = footprint.area.shifted(dx, dy);
    for (ScreenPoint& corner : footprint.corners) {
        corner = {ClientRect::shiftedPixel(corner.x, dx), ClientRect::shiftedPixel(corner.y, dy)};
    }
    return footprint;
}

} // namespace

ScreenPoint idTagAnchor(const ViewGeometry& geometry, const AutogenObject& object) {
    return meanOf(screenCorners(geometry, object));
}

ClientRect objectArea(const ViewGeometry& geometry, const AutogenObject& object, ObjectKind kind,
                      const TagMetrics& tags) {
    const auto corners = screenCorners(geometry, object);
    ClientRect area = boundsOf(corners).grown(outlineMargin);
    // The tag is centred on the object but may be wider than it, so its area is joined to that of
    // the outline.
    if (tags.shown && carriesIdTag(kind)) {
        area = area.united(tagArea(corners, object.displayName, tags));
    }
    return area;
}

// Points matter only while collecting, and the drawn object only while dragging or setting the
// front edge; it may be null. In other states no corner is gathered.
ShapeFootprint shapeFootprint(const ViewGeometry& geometry, DrawMode mode, DragState state,
                              const AutogenObject* drawn, std::span<const TilePoint> points) {
    std::vector<ScreenPoint> screen;
    if (state == DragState::Collecting) {
        for (const TilePoint& p : points) {
            screen.push_back(geometry.tileToScreen(p));
        }
    } else if ((state == DragState::Dragging || state == DragState::FrontEdge) && drawn != nullptr) {
        const auto corners = screenCorners(geometry, *drawn);
        screen.assign(corners.begin(), corners.end());
    }
    return {boundsOf(screen).grown(outlineMargin), mode, state};
}

SceneFootprint SceneFootprint::of(const ViewGeometry& geometry, const ConstKindLists& lists,
                                  const TagMetrics& tags, ShapeFootprint shape) {
    SceneFootprint footprint;
    for (std::size_t k = 0; k < lists.size(); ++k) {
        // The position in the lists is taken as the kind, so the lists must come in the order of
        // ObjectKind.
        const ObjectKind kind = static_cast<ObjectKind>(k);
        auto& out = footprint.kinds_[k];
        out.reserve(lists[k].get().size());
        for (const AutogenObject& object : lists[k].get()) {
            const bool tagged = tags.shown && carriesIdTag(kind);
            // The corners are kept beside the area because different outlines can have the same
            // bounds. The name is hashed only for a visible tag; otherwise it stays 0, and
            // renaming an object whose tag is not shown counts as no change.
            out.push_back({objectArea(geometry, object, kind, tags), screenCorners(geometry, object),
                           object.selected != 0, tagged ? std::hash<std::string>{}(object.displayName) : 0});
        }
    }
    footprint.shape_ = shape;
    return footprint;
}

// Joins everything that differs into one rectangle, which may also cover unchanged ground between
// two distant changes.
ClientRect SceneFootprint::changedSince(const SceneFootprint& before) const {
    ClientRect changed;
    if (shape_ != before.shape_) {
        changed = changed.united(shape_.area).united(before.shape_.area);
    }
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        const auto& now = kinds_[k];
        const auto& then = before.kinds_[k];
        // Objects are compared by position in their list. If B is deleted from A, B, C, then C is
        // compared with the old B and both areas are added, and the old place of C follows as a
        // leftover.
        const std::size_t common = std::min(now.size(), then.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (now[i] != then[i]) {
                // The old area is needed as well, to clear what was drawn there.
                changed = changed.united(now[i].area).united(then[i].area);
            }
        }
        for (std::size_t i = common; i < now.size(); ++i) {
            changed = changed.united(now[i].area);
        }
        for (std::size_t i = common; i < then.size(); ++i) {
            changed = changed.united(then[i].area);
        }
    }
    return changed;
}

std::vector<ClientRect> SceneFootprint::changedAfterScroll(const SceneFootprint& before, int dx, int dy,
                                                           const ClientRect& client) const {
    ScrollRepaint repaint(client);
    // Where the pixels of the previous paint lie once the view has scrolled.
    const ClientRect oldClient = client.shifted(dx, dy);
    // The shape in progress is added without a comparison, at its present place and at its shifted
    // old one.
    repaint.addChanged(shape_.area);
    repaint.addChanged(before.shape_.area.shifted(dx, dy));
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        const auto& now = kinds_[k];
        const auto& then = before.kinds_[k];
        const std::size_t common = std::min(now.size(), then.size());
        for (std::size_t i = 0; i < common; ++i) {
            // Shifting comes first, so an object that merely moved with the scroll compares as
            // equal: a left side of 50 with dx -10 is expected at 40.
            const ObjectFootprint moved = shiftedBy(then[i], dx, dy);
            if (now[i] != moved) {
                repaint.addChanged(now[i].area);
                repaint.addChanged(moved.area);
                continue;
            }
            // An unchanged object needs repainting only where a side cuts it: at the client's
            // present side, or at the old side, where the earlier paint of it ended.
            repaint.addIfAcross(now[i].area, client);
            repaint.addIfAcross(moved.area, oldClient);
        }
        for (std::size_t i = common; i < now.size(); ++i) {
            repaint.addChanged(now[i].area);
        }
        // Objects that are gone must be cleared where the scroll has carried their pixels, not
        // where they were painted.
        for (std::size_t i = common; i < then.size(); ++i) {
            repaint.addChanged(then[i].area.shifted(dx, dy));
        }
    }
    return repaint.rectangles();
}

} // namespace sylva

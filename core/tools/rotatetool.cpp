/*
 * Computes headings from an object's front edge and turns objects about their centres. Both the
 * page's turn and the direct turn of the selection end in rotateChosen, which picks the objects
 * and works out each one's angle. The preview wraps the page's turn by first putting back its
 * saved lists, so each angle tried counts from the same starting position.
 */
#include "core/tools/rotatetool.h"

#include "core/generators/objecttransform.h"

#include <cmath>

namespace sylva {

namespace {

constexpr double degreesPerRadian = 57.295776;

void rotateChosen(ObjectList& list, const RotateChoices& choices) {
    for (AutogenObject& object : list) {
        if (object.selected == 0 && !choices.allObjects) {
            continue;
        }
        // For a common heading the turn is the difference: an edge at 30 with angle 90 turns by
        // 60, one at 120 by -30.
        const float turn = choices.relativeToNorth ? choices.angle - frontEdgeHeading(object) : choices.angle;
        rotateObject(object, turn, Pivot::Centre);
    }
}

} // namespace

float frontEdgeHeading(const AutogenObject& object) {
    const double dx = static_cast<double>(object.corners[1].x) - object.corners[0].x;
    const double dy = static_cast<double>(object.corners[1].y) - object.corners[0].y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        return 0.0f;
    }
    double heading;
    // The arcsine is taken of the smaller component, keeping its argument away from 1, where it
    // loses precision. For example, (-1, 0) gives 180 - 0 = 180, and (0, -1) gives 0 - 90, which
    // becomes 270 below.
    if (std::abs(dx) >= std::abs(dy)) {
        heading = std::asin(dy / length) * degreesPerRadian;
        if (dx < 0.0) {
            heading = 180.0 - heading;
        }
    } else if (dy >= 0.0) {
        heading = 90.0 - std::asin(dx / length) * degreesPerRadian;
    } else {
        heading = std::asin(dx / length) * degreesPerRadian - 90.0;
    }
    if (heading < 0.0) {
        heading += 360.0;
    }
    // Reached when a tiny negative heading rounds to exactly 360 in the addition above.
    if (heading >= 360.0) {
        heading -= 360.0;
    }
    return static_cast<float>(heading);
}

RotatePreview::RotatePreview(AutogenTile& tile)
    : tile_(tile), houses_(tile.houses), rowHouses_(tile.rowHouses), libObjects_(tile.libObjects),
      xmlObjects_(tile.xmlObjects) {}

void RotatePreview::restore() {
    // Copied rather than moved, since the saved lists are needed again for the next preview or a
    // cancel.
    tile_.houses = houses_;
    tile_.rowHouses = rowHouses_;
    tile_.libObjects = libObjects_;
    tile_.xmlObjects = xmlObjects_;
}

void RotatePreview::applyRotation(const RotateChoices& choices) {
    restore();
    turnObjects(tile_, choices);
}

void turnObjects(AutogenTile& tile, const RotateChoices& choices) {
    const struct {
        bool chosen;
        ObjectList& list;
    } kinds[] = {{choices.houses, tile.houses},
                 {choices.rowHouses, tile.rowHouses},
                 {choices.libObjects, tile.libObjects},
                 {choices.xmlObjects, tile.xmlObjects}};
    for (const auto& kind : kinds) {
        if (kind.chosen) {
            rotateChosen(kind.list, choices);
        }
    }
}

void rotateSelected(AutogenTile& tile, float angle) {
    // The defaults leave allObjects and relativeToNorth off, so only selected objects turn and the
    // angle is an amount, not a heading.
    RotateChoices choices;
    choices.angle = angle;
    for (ObjectList* list : {&tile.houses, &tile.rowHouses, &tile.libObjects, &tile.xmlObjects}) {
        rotateChosen(*list, choices);
    }
}

} // namespace sylva

// Turning houses, row houses, library objects and XML objects: by a common amount or to one
// common heading, previewed from copies taken when the tool opened. Vegetation areas never turn.
#pragma once

#include "core/model/autogentile.h"

namespace sylva {

// The heading of an object's front edge (corner 0 to corner 1) in degrees, 0 up to but not
// including 360: east 0, south 90. A front edge of no length counts as pointing east.
float frontEdgeHeading(const AutogenObject& object);

// The choices of the rotate page, as a fresh page shows them.
struct RotateChoices {
    float angle = 0.0f;
    bool allObjects = false;      // every object of the chosen kinds, not only the selected ones
    bool relativeToNorth = false; // turn each object to the heading given by the angle
    bool houses = true;
    bool rowHouses = true;
    bool libObjects = true;
    bool xmlObjects = true;
};

// Turns the chosen objects of the chosen kinds as they are now, in the order houses, row houses,
// library objects, XML objects.
void turnObjects(AutogenTile& tile, const RotateChoices& choices);

// Keeps the four turnable lists as they were when the tool opened, so every preview starts from
// them and rotations never add up.
class RotatePreview {
  public:
    explicit RotatePreview(AutogenTile& tile);

    // Puts the saved lists back, then turns the chosen objects.
    void applyRotation(const RotateChoices& choices);
    // Cancel: puts the saved lists back.
    void restore();

  private:
    AutogenTile& tile_;
    ObjectList houses_;
    ObjectList rowHouses_;
    ObjectList libObjects_;
    ObjectList xmlObjects_;
};

// Rotate Left (-step) and Rotate Right (+step): turns every selected house, row house, library
// object and XML object about its own centre. The caller records the undo step first.
void rotateSelected(AutogenTile& tile, float angle);

} // namespace sylva

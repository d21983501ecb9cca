// Drawing colours from colour-name settings.
#include "core/view/viewcolours.h"

namespace sylva {

// Turns the colour names in the settings into six sets of colours, one per object kind and one for
// the selection, so that drawing looks up ready values.
static KindColours coloursOf(const ObjectColours& names) {
    return {colourFromName(names.frame, 1.0), colourFromName(names.front, 1.0),
            colourFromName(names.fill, 1.0)};
}

ViewColours ViewColours::fromSettings(const Settings& settings) {
    // Filled by position: the order must follow the members of ViewColours, since two swapped sets
    // would still compile.
    return {coloursOf(settings.houseColours),     coloursOf(settings.rowHouseColours),
            coloursOf(settings.libObjectColours), coloursOf(settings.xmlObjectColours),
            coloursOf(settings.vegAreaColours),   coloursOf(settings.selectedColours)};
}

const KindColours& ViewColours::forKind(ObjectKind kind) const {
    switch (kind) {
    case ObjectKind::House:
        return houses;
    case ObjectKind::RowHouse:
        return rowHouses;
    case ObjectKind::LibObject:
        return libObjects;
    case ObjectKind::XmlObject:
        return xmlObjects;
    case ObjectKind::VegArea:
        // Shares the final return, which also serves any value outside the enumeration. The
        // reference points into this object.
        break;
    }
    return vegAreas;
}

} // namespace sylva

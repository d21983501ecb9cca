// Drawing colours from colour-name settings.
#include "core/view/viewcolours.h"

namespace sylva {

static KindColours coloursOf(const ColourNames& names) {
    return {colourFromName(names.frame, 1.0), colourFromName(names.front, 1.0),
            colourFromName(names.fill, 1.0)};
}

ViewColours ViewColours::fromNames(const ViewColourNames& names) {
    return {coloursOf(names.houses),     coloursOf(names.rowHouses), coloursOf(names.libObjects),
            coloursOf(names.xmlObjects), coloursOf(names.vegAreas),  coloursOf(names.selected)};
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
        break;
    }
    return vegAreas;
}

} // namespace sylva

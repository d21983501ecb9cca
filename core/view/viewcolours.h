// The colours objects are drawn in, per kind and for the selection, from the colour-name settings,
// and the order in which the kinds are drawn.
#pragma once

#include "core/model/autogenobject.h"
#include "core/settings/settings.h"
#include "core/view/colourfromname.h"

#include <array>

namespace sylva {

struct KindColours {
    ColourRef frame = 0;
    ColourRef front = 0;
    ColourRef fill = 0;

    friend bool operator==(const KindColours&, const KindColours&) = default;
};

struct ViewColours {
    KindColours houses;
    KindColours rowHouses;
    KindColours libObjects;
    KindColours xmlObjects;
    KindColours vegAreas;
    KindColours selected;

    // The colour names of the settings, each turned into a colour.
    static ViewColours fromSettings(const Settings& settings);
    const KindColours& forKind(ObjectKind kind) const;
    // The colours one object is drawn in: the selection's when it is selected.
    const KindColours& forObject(ObjectKind kind, const AutogenObject& object) const {
        return object.selected ? selected : forKind(kind);
    }

    friend bool operator==(const ViewColours&, const ViewColours&) = default;
};

// Vegetation areas come last so they lie on top of the buildings.
inline constexpr std::array<ObjectKind, 5> drawingOrder{ObjectKind::House, ObjectKind::RowHouse,
                                                        ObjectKind::LibObject, ObjectKind::XmlObject,
                                                        ObjectKind::VegArea};

// Only library and XML objects carry an ID tag.
constexpr bool carriesIdTag(ObjectKind kind) {
    return kind == ObjectKind::LibObject || kind == ObjectKind::XmlObject;
}

} // namespace sylva

// The list each placing mode adds to.
#include "core/view/drawmode.h"

namespace sylva {

std::optional<ObjectKind> placedKind(DrawMode mode) {
    switch (mode) {
    case DrawMode::House:
        return ObjectKind::House;
    case DrawMode::RowHouse:
        return ObjectKind::RowHouse;
    case DrawMode::LibObject:
        return ObjectKind::LibObject;
    case DrawMode::XmlObject:
        return ObjectKind::XmlObject;
    default:
        return std::nullopt;
    }
}

} // namespace sylva

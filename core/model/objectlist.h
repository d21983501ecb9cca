// The ordered object lists of a tile and the fixed order in which every walk over all kinds
// visits them.
#pragma once

#include "core/model/autogenobject.h"

#include <array>
#include <functional>
#include <vector>

namespace sylva {

// Insertion order is drawing order and writing order.
using ObjectList = std::vector<AutogenObject>;

constexpr std::array<ObjectKind, 5> kindOrder{ObjectKind::House, ObjectKind::RowHouse, ObjectKind::LibObject,
                                              ObjectKind::VegArea, ObjectKind::XmlObject};

// The five lists of a tile in kind order: houses, row houses, library objects, veg areas,
// XML objects.
using KindLists = std::array<std::reference_wrapper<ObjectList>, 5>;
using ConstKindLists = std::array<std::reference_wrapper<const ObjectList>, 5>;

} // namespace sylva

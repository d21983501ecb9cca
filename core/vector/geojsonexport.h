// A tile's objects for other GIS tools: every object a polygon in WGS 84 longitude and latitude
// with its kind, class and name, written as GeoJSON without ever leaving a half-written file.
#pragma once

#include "core/library/objectlibrary.h"
#include "core/model/objectlist.h"
#include "core/vector/tilearea.h"
#include "core/vector/vectorproblem.h"

#include <filesystem>
#include <string>

namespace sylva {

// "House", "RowHouse", "LibObject", "VegArea" or "XmlObject".
std::string_view kindName(ObjectKind kind);

// Writes every object of the lists, in kind order. The class of a library or XML object is the
// name of the library class it belongs to; other kinds have none.
VectorStatus exportGeoJson(const std::filesystem::path& path, ConstKindLists lists, const TileArea& area,
                           const ObjectLibrary& library);

} // namespace sylva

// The texts Sylva shows about map data read into a tile or a tile's objects written as GeoJSON.
#pragma once

#include "core/settings/settings.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectorproblem.h"

#include <string>
#include <string_view>

namespace sylva::vectormessages {

inline constexpr std::string_view noTile = "Open a tile first: map data is placed by the tile's name.";

// The message for a failed read of `path` or a failed write to it, with the reason GDAL or the
// system gave.
std::string failureText(VectorProblem problem, std::string_view reason, std::string_view path);

// What an import added and what it skipped.
std::string summaryText(const VectorImport& import, std::string_view path,
                        const VectorImportSettings& settings);

} // namespace sylva::vectormessages

/*
 * Turns the outcome of a map data read, import or write into text for the user. failureText picks
 * a message by problem and fills in path and reason; summaryText reports the counts of an import
 * beside the size limits from the settings that caused the skips.
 */
#include "core/vector/vectormessages.h"

#include "core/platform/messages.h"

#include <cstdio>

namespace sylva::vectormessages {

namespace {

std::string number(double value) {
    char text[64];
    // Six significant digits without trailing zeros: 2.5 stays 2.5 and 400.0 becomes 400, but
    // 1234567 would become 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string failureText(VectorProblem problem, std::string_view reason, std::string_view path) {
    switch (problem) {
    case VectorProblem::None:
        return {};
    // These three share one text, so only the reason tells them apart.
    case VectorProblem::NotAFile:
    case VectorProblem::CannotOpen:
    case VectorProblem::ReadFailed:
        return formatMessage("Could not read the map data\n%s\n%s", {path, reason});
    case VectorProblem::AsksForNetwork:
        return formatMessage(
            "%s\nThe map data asks for this from the network; Sylva reads map data from the file "
            "alone and opens no connection for it:\n%s",
            {path, reason});
    case VectorProblem::InvalidFilter:
        return formatMessage(
            "%s\nThe map data cannot be sorted by this filter, which is no valid OGR attribute filter:\n%s",
            {path, reason});
    case VectorProblem::WriteFailed:
        return formatMessage("Could not write file\n%s\n%s", {path, reason});
    }
    // Reached only by a value outside the enumerators, since the switch has no default.
    return {};
}

std::string summaryText(const VectorImport& import, std::string_view path,
                        const VectorImportSettings& settings) {
    // The arguments must keep the order of the placeholders, where each skipped count comes before
    // its limit.
    std::string text = formatMessage(
        "%s\nAdded %s vegetation areas and %s houses. %s of %s buildings were narrower than %s m and %s "
        "larger than %s square metres.",
        {path, std::to_string(import.vegAreas.size()), std::to_string(import.houses.size()),
         std::to_string(import.narrowSkipped), std::to_string(import.buildings),
         number(settings.minHouseWidth), std::to_string(import.largeSkipped), number(settings.maxHouseArea)});
    // One nonzero count is enough to show both, so a line may read 0 ways and 3 relations.
    if (import.cutWays > 0 || import.cutRelations > 0) {
        text += formatMessage("\n%s ways and %s relations cut at the edge of the map data were skipped.",
                              {std::to_string(import.cutWays), std::to_string(import.cutRelations)});
    }
    return text;
}

} // namespace sylva::vectormessages

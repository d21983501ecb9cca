// The texts of the batch command line's refusals of a command line it cannot run.
#pragma once

#include <string_view>

namespace sylva::batchmessages {

// formatMessage fills in the values in order. The argument appears as it was typed, with its dash.
inline constexpr std::string_view unknownCommand = "Unknown command %s; sylva -help lists the commands";
// The suggested word comes from the registry without a dash, so the text supplies one.
inline constexpr std::string_view unknownCommandNear =
    "Unknown command %s: did you mean -%s? sylva -help lists the commands";
inline constexpr std::string_view missingParameter = "%s needs %s after it";
// Takes the waiting command, its parameter's placeholder such as <filename>, and the argument
// found instead.
inline constexpr std::string_view commandInsteadOfParameter = "%s needs %s after it, not the command %s";
inline constexpr std::string_view strayParameter =
    "\"%s\" stands where a command was expected; a command starts with \"-\"";
inline constexpr std::string_view version = "Sylva %s";
inline constexpr std::string_view forestLearned = "Forest detection learned from this tile reproduces %s % "
                                                  "of its vegetation areas; the values are stored in "
                                                  "Sylva.ini";
// Shown when the tile does not own its session; the run then ends with 255.
inline constexpr std::string_view learnForestShared =
    "-learnForest learns from one tile opened with -open, not from the tiles of -forEach";
inline constexpr std::string_view learnForestNotStored =
    "The learned forest detection could not be stored in Sylva.ini";

} // namespace sylva::batchmessages

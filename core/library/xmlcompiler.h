// Compiling the XML objects of every tile in a folder to scenery BGL files: the tiles' xm.xml
// files are gathered into one compiler input per group of neighbouring tiles, the custom
// library's models into one more, and a generated shell script runs the scenery compiler on
// each and moves the results into the scenery folder.
#pragma once

#include "core/library/objectlibrary.h"
#include "core/platform/messages.h"
#include "core/platform/result.h"
#include "core/settings/settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sylva {

// Shown for each compiler input the compiler ended with a status other than 0 on.
inline constexpr std::string_view compilerFailedText = "The scenery compiler failed on %s (exit status %s).";

// Compiles the tiles whose xm.xml files lie in the XML folder of `path` (a tile file's path,
// or a folder followed by a separator). Everything is reported through `messages`. The process's
// working directory is never changed: the script changes to the XML folder itself. `temporaryRoot` holds the
// private folder of the compiler's script and output, removed afterwards. Fails when the
// compiler is missing, a file cannot be written, or the compiler reports an error or exits
// with a status other than 0; a folder without XML objects compiles nothing and succeeds.
enum class XmlCompileProblem { None, CompilerMissing, CannotWrite, CompilerFailed };
using XmlCompileStatus = Status<XmlCompileProblem>;
XmlCompileStatus
compileXmlFolder(const std::filesystem::path& path, int lod, const XmlObjectSettings& settings,
                 const ObjectLibrary& library, Messages& messages,
                 const std::filesystem::path& temporaryRoot = std::filesystem::temp_directory_path());

// Ascending order of the numbers the names' digits spell.
void sortTileNames(std::vector<std::string>& names);

// `text` in single quotes for the POSIX shell, so it is passed on literally whatever it holds.
std::string shellQuoted(std::string_view text);

} // namespace sylva

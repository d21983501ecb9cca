// Compiling the XML objects of every tile in a folder to scenery BGL files.
#include "core/library/xmlcompiler.h"

#include "core/library/compilescript.h"
#include "core/platform/atomicfile.h"
#include "core/platform/fileignoringcase.h"
#include "core/platform/pathseparator.h"
#include "core/platform/textcase.h"
#include "core/settings/xmlobjectsfolder.h"
#include "core/xml/xmltextwriting.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace sylva {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t tileNameLength = 15;
constexpr const char* groupHeader =
    "<?xml version='1.0' encoding='ISO-8859-1'?>\n<FSData version='9.0' "
    "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='bglcomp.xsd'>\n\n";
constexpr const char* modelsName = "Sylva_Objects";

std::string couldNotCreate(const std::string& fileName) {
    return "Could not create file " + fileName +
           "!\nPlease check that your drive isn't full and that you have rights to create and change files "
           "in "
           "the directory)";
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           equalIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// Only names that start with 15 digits reach the script; a tile listed twice (say "…xm.xml"
// and "…_oldxm.xml") is compiled once, never with its objects doubled.
std::vector<std::string> tileNamesIn(const fs::path& xmlFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(xmlFolder, error), end; !error && it != end; it.increment(error)) {
        const std::string fileName = it->path().filename().string();
        if (!endsWithNoCase(fileName, "xm.xml") || fileName.size() < tileNameLength) {
            continue;
        }
        const std::string tile = fileName.substr(0, tileNameLength);
        if (std::all_of(tile.begin(), tile.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            names.push_back(tile);
        }
    }
    sortTileNames(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

struct GroupResult {
    bool ok = true;
    std::vector<std::string> compileList;
    std::vector<std::string> unreadable;
};

GroupResult writeGroupFiles(const std::vector<std::string>& tiles, int lod, const fs::path& xmlFolder,
                            Messages& messages) {
    GroupResult result;
    const std::size_t prefixLength = static_cast<std::size_t>(lod) + 2;
    std::size_t first = 0;
    while (first < tiles.size()) {
        const std::string group = "Sylva_" + tiles[first].substr(0, prefixLength);
        std::string content = groupHeader;
        std::size_t next = first;
        for (; next < tiles.size() && "Sylva_" + tiles[next].substr(0, prefixLength) == group; ++next) {
            content += "\n<!-- " + tiles[next] + "xm.xml -->\n";
            std::string bytes;
            // The listing takes "xm.xml" in any letter case, so the file is opened the same way.
            if (readWholeFile(existingPathIgnoringCase(xmlFolder / (tiles[next] + "xm.xml")), bytes)) {
                content += bytes;
            } else {
                content += "<!-- COULD NOT BE READ!! -->\n";
                result.unreadable.push_back(tiles[next]);
            }
        }
        content += "\n\n</FSData>";
        if (!writeFileAtomically(xmlFolder / (group + ".xml"), content).ok()) {
            messages.showError(couldNotCreate(group + ".xml"));
            result.ok = false;
            return result;
        }
        result.compileList.push_back(group);
        first = next;
    }
    return result;
}

// Model definitions of the custom library's objects that have a model file; false when the
// file could not be written. `models` tells whether any definition was written.
bool writeModelsFile(const ObjectLibrary& library, const fs::path& xmlFolder, bool& models,
                     Messages& messages) {
    std::string content;
    models = false;
    if (const LibraryClass* custom = library.findClass(customLibraryClassName)) {
        content = groupHeader;
        for (const LibraryItem& item : custom->items) {
            if (item.mdlFile.empty()) {
                continue;
            }
            content += "  <ModelData name=\"" + xmlEscapedText(item.guid) + "\" sourceFile=\"" +
                       xmlEscapedText(item.mdlFile) + "\" />\n";
            models = true;
        }
        content += "\n</FSData>";
    }
    if (!writeFileAtomically(xmlFolder / (std::string(modelsName) + ".xml"), content).ok()) {
        messages.showError(couldNotCreate(std::string(modelsName) + ".xml"));
        return false;
    }
    return true;
}

// A line of the compiler's output that starts with "ERROR" reports a failure, wherever it is.
bool reportsErrors(const std::string& output) {
    for (std::size_t start = 0; start < output.size();) {
        if (output.compare(start, 5, "ERROR") == 0)
            return true;
        const std::size_t end = output.find('\n', start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

// Each input the compiler failed on, with the status it ended with.
void reportFailedRuns(const fs::path& failuresFile, Messages& messages) {
    std::string failures;
    if (!readWholeFile(failuresFile, failures))
        return;
    for (std::size_t start = 0; start < failures.size();) {
        std::size_t end = failures.find('\n', start);
        if (end == std::string::npos)
            end = failures.size();
        const std::string line = failures.substr(start, end - start);
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos)
            messages.showError(
                formatMessage(compilerFailedText, {line.substr(0, space), line.substr(space + 1)}));
        start = end + 1;
    }
}

// False when the output could not be read or reports errors.
bool reportCompilerOutput(const fs::path& outputFile, const fs::path& temporaryFolder, Messages& messages) {
    std::string output;
    const bool read = readWholeFile(outputFile, output);
    if (!read) {
        output = "ERROR: Could not read output from bglcomp. Please make sure you have write access to " +
                 temporaryFolder.string() +
                 " and that your disk isn't full!\nOr maybe bglcomp failed to run for some weird reason :-(";
    }
    // The compiler is a Windows program: its lines end in CR LF, read as text they end in LF.
    std::string text;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (!(output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n')) {
            text += output[i];
        }
    }
    if (reportsErrors(text)) {
        messages.showError(text);
        return false;
    }
    return read;
}

} // namespace

std::string shellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += "'";
    return quoted;
}

void sortTileNames(std::vector<std::string>& names) {
    // Every name is 15 digits, so the text order is the order of the numbers they spell.
    std::sort(names.begin(), names.end());
}

XmlCompileStatus compileXmlFolder(const fs::path& path, int lod, const XmlObjectSettings& settings,
                                  const ObjectLibrary& library, Messages& messages,
                                  const fs::path& temporaryRoot) {
    lod = std::clamp(lod, 0, 13);
    std::error_code error;
    if (!fs::exists(settings.bglcomp, error) || fs::is_directory(settings.bglcomp, error)) {
        messages.showError(
            "Sorry, but I can't find bglcomp.exe!\nPlease go to the preferences and show me the where it "
            "is!\n(in the XML Objects tab)");
        return XmlCompileStatus::failure(XmlCompileProblem::CompilerMissing);
    }
    const std::string textureFolder = fs::absolute(path, error).parent_path().string();
    const std::string up = std::string(1, pathSeparator) + ".." + pathSeparator;
    const std::string sceneryFolder = textureFolder + up + "Scenery";
    const std::string xmlFolder = xmlObjectsFolder(textureFolder, settings.location).string();

    // The script changes to the XML folder itself: other threads of the process may be working
    // with relative paths while it runs.
    const std::vector<std::string> tiles = tileNamesIn(xmlFolder);
    if (tiles.empty()) {
        return {};
    }
    GroupResult groups = writeGroupFiles(tiles, lod, xmlFolder, messages);
    bool models = false;
    if (!groups.ok || !writeModelsFile(library, xmlFolder, models, messages)) {
        return XmlCompileStatus::failure(XmlCompileProblem::CannotWrite);
    }
    if (models) {
        groups.compileList.emplace_back(modelsName);
    }
    if (!groups.unreadable.empty()) {
        std::string text = "The following files could not be read. I will skip these and continue anyway..\n";
        for (const std::string& tile : groups.unreadable) {
            text += tile + "\n";
        }
        // The compilation goes on without them.
        messages.showWarning(text);
    }

    const CompileFolder temporary(temporaryRoot);
    const fs::path script = temporary.path() / compileScriptName;
    const fs::path outputFile = temporary.path() / "bglcomp.out";
    const fs::path failuresFile = temporary.path() / "failed.txt";
    if (temporary.path().empty() ||
        !writeFileAtomically(script, compileScriptText(groups.compileList, settings, sceneryFolder, xmlFolder,
                                                       outputFile, failuresFile))
             .ok()) {
        messages.showError(couldNotCreate(compileScriptName));
        return XmlCompileStatus::failure(XmlCompileProblem::CannotWrite);
    }
    const bool ran = runCompileScript(script, xmlFolder);
    // Errors the compiler printed say more than the status it ended with.
    if (!reportCompilerOutput(outputFile, temporary.path(), messages))
        return XmlCompileStatus::failure(XmlCompileProblem::CompilerFailed);
    if (!ran) {
        reportFailedRuns(failuresFile, messages);
        return XmlCompileStatus::failure(XmlCompileProblem::CompilerFailed);
    }
    return {};
}

} // namespace sylva

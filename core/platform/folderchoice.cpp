// The folder chooser's rules.
#include "core/platform/folderchoice.h"

#include <filesystem>
#include <system_error>

namespace sylva {

namespace {

// Follows symbolic links, and a plain file of that name or a failed lookup counts as not existing.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::optional<std::string> acceptChosenFolder(std::string text, const std::string& currentFolder,
                                              Messages& messages) {
    std::string path = text.empty() ? currentFolder : std::move(text);
    // A network share's double separator, or a typing slip, never names a folder here.
    if (path.find("//") != std::string::npos || path.find("\\\\") != std::string::npos) {
        messages.showError("Invalid Folder");
        return std::nullopt;
    }
    // With doubled separators refused above, at most one can trail: "/maps/" becomes "/maps" here
    // and gets its separator back at the end, while "/" stays whole.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty()) {
        messages.showError("Invalid Folder");
        return std::nullopt;
    }
    // Answering No skips the block, so the missing path is still returned as chosen.
    if (!exists(path) && messages.askYesNo(path + "\nThis path does not exist. Do you want to create it?")) {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        // Looking for the folder again decides success, whatever create_directories reported.
        if (!exists(path)) {
            messages.showError("Could not create folder:\n" + path);
            return std::nullopt;
        }
    }
    return path == "/" ? path : path + "/";
}

} // namespace sylva

/*
 * Finds a module's file in the platform's folders, opens it and looks up symbols in it. The
 * outcome of the first request is kept under the module's name, failures included, so later
 * requests neither search nor open again.
 */
#include "core/platform/moduleloader.h"

#include "core/platform/modulefiles.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace sylva {

namespace {

struct LoadedModule {
    void* handle = nullptr;
    std::string error;
};

LoadedModule load(std::string_view module) {
    const std::string name = moduleFileName(module);
    std::string tried;
    for (const std::filesystem::path& folder : moduleFolders()) {
        const std::filesystem::path file = folder / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            tried += (tried.empty() ? "" : ", ") + file.string();
            continue;
        }
        // The first folder that holds the file decides: if it fails to open there, later folders
        // are not tried.
        LoadedModule loaded;
        loaded.handle = openModuleFile(file, loaded.error);
        return loaded;
    }
    return {nullptr, name + " is in none of " + tried};
}

} // namespace

void* moduleSymbol(std::string_view module, const char* symbol, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, LoadedModule, std::less<>> loaded;
    // Held through the search and the opening, so two threads asking for one module load it once.
    const std::lock_guard lock(mutex);
    auto known = loaded.find(module);
    if (known == loaded.end()) {
        known = loaded.emplace(std::string(module), load(module)).first;
    }
    if (known->second.handle == nullptr) {
        error = known->second.error;
        return nullptr;
    }
    void* address = moduleFileSymbol(known->second.handle, symbol);
    if (address == nullptr) {
        error = std::string(module) + " lacks " + symbol;
    }
    return address;
}

} // namespace sylva

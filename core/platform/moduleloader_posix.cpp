#include "core/platform/moduleloader.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace sylva {

namespace {

std::vector<std::filesystem::path> moduleFolders() {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        folders.push_back(executable.parent_path());
        folders.push_back(executable.parent_path().parent_path() / "lib" / "sylva");
    }
#ifdef SYLVA_MODULE_DIR
    folders.emplace_back(SYLVA_MODULE_DIR);
#endif
    return folders;
}

struct LoadedModule {
    void* handle = nullptr;
    std::string error;
};

LoadedModule load(std::string_view module) {
    std::string tried;
    for (const std::filesystem::path& folder : moduleFolders()) {
        const std::filesystem::path file = folder / module;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            tried += (tried.empty() ? "" : ", ") + file.string();
            continue;
        }
        // Its symbols stay its own, so two modules never bind to each other's copies.
        if (void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return {handle, {}};
        }
        const char* reason = ::dlerror();
        return {nullptr, reason != nullptr ? reason : file.string() + " cannot be loaded"};
    }
    return {nullptr, std::string(module) + " is in none of " + tried};
}

} // namespace

void* moduleSymbol(std::string_view module, const char* symbol, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, LoadedModule, std::less<>> loaded;
    const std::lock_guard lock(mutex);
    auto known = loaded.find(module);
    if (known == loaded.end()) {
        known = loaded.emplace(std::string(module), load(module)).first;
    }
    if (known->second.handle == nullptr) {
        error = known->second.error;
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(known->second.handle, symbol);
    if (address == nullptr) {
        error = std::string(module) + " lacks " + symbol;
    }
    return address;
}

} // namespace sylva

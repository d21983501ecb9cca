// Module names are given in their POSIX form ("sylva-vector.so"); on Windows the module is the DLL
// of the same name ("sylva-vector.dll"), looked for beside sylva.exe and then in ..\lib\sylva.
#include "core/platform/moduleloader.h"

#include "core/platform/errortext.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>
#include <windows.h>

namespace sylva {

namespace {

std::vector<std::filesystem::path> moduleFolders() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size())
        path.resize(path.size() * 2);
    if (length == 0)
        return {};
    path.resize(length);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return {folder, folder.parent_path() / "lib" / "sylva"};
}

std::string dllName(std::string_view module) {
    std::string name(module);
    if (name.ends_with(".so"))
        name.replace(name.size() - 3, 3, ".dll");
    return name;
}

struct LoadedModule {
    HMODULE handle = nullptr;
    std::string error;
};

LoadedModule load(std::string_view module) {
    const std::string name = dllName(module);
    std::string tried;
    for (const std::filesystem::path& folder : moduleFolders()) {
        const std::filesystem::path file = folder / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            tried += (tried.empty() ? "" : ", ") + file.string();
            continue;
        }
        // The libraries it needs are found beside it first, never on the search path.
        if (HMODULE handle = ::LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) {
            return {handle, {}};
        }
        return {nullptr, file.string() + ": " + lastSystemErrorText()};
    }
    return {nullptr, name + " is in none of " + tried};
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
    void* address = reinterpret_cast<void*>(::GetProcAddress(known->second.handle, symbol));
    if (address == nullptr) {
        error = std::string(module) + " lacks " + symbol;
    }
    return address;
}

} // namespace sylva

// Module names are given in their POSIX form ("sylva-vector.so"); on Windows the module is the DLL
// of the same name ("sylva-vector.dll"), looked for beside sylva.exe and then in ..\lib\sylva.
#include "core/platform/modulefiles.h"

#include "core/platform/errortext.h"

#include <windows.h>

namespace sylva {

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

std::string moduleFileName(std::string_view module) {
    std::string name(module);
    if (name.ends_with(".so"))
        name.replace(name.size() - 3, 3, ".dll");
    return name;
}

void* openModuleFile(const std::filesystem::path& file, std::string& error) {
    // The libraries it needs are found beside it first, never on the search path.
    if (HMODULE handle = ::LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) {
        return handle;
    }
    error = file.string() + ": " + lastSystemErrorText();
    return nullptr;
}

void* moduleFileSymbol(void* handle, const char* symbol) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(handle), symbol));
}

} // namespace sylva

/*
 * Finds the module folders from the running executable and opens modules with the dynamic loader,
 * passing on its error text.
 */
#include "core/platform/modulefiles.h"

#include <dlfcn.h>

#include <system_error>

namespace sylva {

std::vector<std::filesystem::path> moduleFolders() {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An executable at /opt/app/bin/sylva gives /opt/app/bin, then /opt/app/lib/sylva. If the link
    // cannot be read, only a configured folder remains.
    if (!error) {
        folders.push_back(executable.parent_path());
        folders.push_back(executable.parent_path().parent_path() / "lib" / "sylva");
    }
#ifdef SYLVA_MODULE_DIR
    folders.emplace_back(SYLVA_MODULE_DIR);
#endif
    return folders;
}

std::string moduleFileName(std::string_view module) {
    return std::string(module);
}

void* openModuleFile(const std::filesystem::path& file, std::string& error) {
    // Its symbols stay its own, so two modules never bind to each other's copies.
    if (void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    // dlerror hands out its message once and may return null, so it is called a single time and
    // checked.
    const char* reason = ::dlerror();
    error = reason != nullptr ? reason : file.string() + " cannot be loaded";
    return nullptr;
}

void* moduleFileSymbol(void* handle, const char* symbol) {
    ::dlerror();
    return ::dlsym(handle, symbol);
}

} // namespace sylva

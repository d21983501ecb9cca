// What the loader of modules asks of the platform: where modules lie, what a module's file is
// called, and opening one. Used by moduleloader.cpp alone.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

// The folders a module is looked for in, in order (see moduleloader.h).
std::vector<std::filesystem::path> moduleFolders();

// The file of the module named in its POSIX form ("sylva-vector.so") on this platform.
std::string moduleFileName(std::string_view module);

// The module in `file` loaded, or null with the system's reason.
void* openModuleFile(const std::filesystem::path& file, std::string& error);

// The address of `symbol` in a module openModuleFile gave, or null.
void* moduleFileSymbol(void* handle, const char* symbol);

} // namespace sylva

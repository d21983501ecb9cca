/*
 * Builds the data folders from the running executable's path and decides for GDAL and PROJ
 * separately, so a user's setting for one leaves the other to be set here.
 */
#include "core/vector/gdaldata.h"

#include <cpl_conv.h>
#include <filesystem>
#include <ogr_srs_api.h>
#include <windows.h>

namespace sylva {
namespace {

std::filesystem::path programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A cut-off path returns the full buffer size, so only a smaller length is a whole path;
        // otherwise the buffer doubles, 260 to 520 and on.
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

bool environmentHas(const wchar_t* name) {
    // Without a buffer the call returns the size needed, terminator included, so zero means unset.
    return ::GetEnvironmentVariableW(name, nullptr, 0) > 0;
}

} // namespace

void locateGdalData() {
    const std::filesystem::path share = programFolder() / "share";
    if (!environmentHas(L"GDAL_DATA")) {
        const std::string gdal = (share / "gdal").string();
        CPLSetConfigOption("GDAL_DATA", gdal.c_str());
    }
    if (!environmentHas(L"PROJ_DATA") && !environmentHas(L"PROJ_LIB")) {
        const std::string proj = (share / "proj").string();
        const char* const paths[] = {proj.c_str(), nullptr};
        OSRSetPROJSearchPaths(paths);
    }
}

} // namespace sylva

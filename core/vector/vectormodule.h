// Map data through GDAL/OGR and GEOS lives in a module of its own, `sylva-vector.so`, loaded on
// the first command that reads or writes map data (see core/platform/moduleloader.h for where
// it is looked for): a run or an editor session that never does so does not load GDAL, PROJ,
// GEOS and the hundred libraries behind them. The rest of Sylva reaches the module only through
// this interface and the plain types of its headers.
#pragma once

#include "core/generators/forestdetection.h"
#include "core/library/objectlibrary.h"
#include "core/model/objectlist.h"
#include "core/platform/messages.h"
#include "core/platform/moduleloader.h"
#include "core/settings/settings.h"
#include "core/vector/tilearea.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectorproblem.h"
#include "core/vector/vectorsource.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sylva {

using OpenedVectorSource = Result<std::shared_ptr<const VectorSource>, VectorProblem>;

class VectorModule {
  public:
    // A map data file opened for reading; null with the problem when it cannot be.
    virtual OpenedVectorSource open(const std::filesystem::path& path) const = 0;
    // See importVectorData in vectorimport.h; `source` is one this module opened.
    virtual VectorImportResult importVectorData(const VectorSource& source, const TileArea& area,
                                                std::int32_t pixels, const ForestGrid& grid,
                                                const VectorImportSettings& settings) const = 0;
    // See geojsonexport.h.
    virtual VectorStatus exportGeoJson(const std::filesystem::path& path, ConstKindLists lists,
                                       const TileArea& area, const ObjectLibrary& library) const = 0;
    virtual std::optional<TileArea> tileArea(std::string_view tileName) const = 0;
    // See vectormessages.h.
    virtual std::string failureText(VectorProblem problem, std::string_view reason,
                                    std::string_view path) const = 0;
    virtual std::string summaryText(const VectorImport& import, std::string_view path,
                                    const VectorImportSettings& settings) const = 0;
    // The names and versions of the libraries behind the module as they report themselves.
    virtual std::vector<std::pair<std::string, std::string>> libraryVersions() const = 0;

  protected:
    ~VectorModule() = default;
};

inline constexpr std::string_view vectorModuleFile = "sylva-vector.so";

// Loads the module on its first use; null with the message to show when it cannot be loaded.
inline const VectorModule* loadVectorModule(std::string& message) {
    using Entry = const VectorModule* (*)();
    std::string reason;
    void* entry = moduleSymbol(vectorModuleFile, "sylva_vector_module", reason);
    if (entry == nullptr) {
        message = formatMessage("Sylva could not load its map data module:\n%s", {reason});
        return nullptr;
    }
    return reinterpret_cast<Entry>(entry)();
}

} // namespace sylva

// The module's entry point: the one interface it implements.
extern "C" const sylva::VectorModule* sylva_vector_module();

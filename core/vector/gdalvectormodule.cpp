/*
 * Puts the map data library's free functions and classes behind the VectorModule interface. Each
 * method hands its arguments on and returns the answer, reshaping it only where the interface's
 * type differs. The module holds no state, so one constant instance serves every caller.
 */
#include "core/vector/gdalvectormodule.h"

#include "core/vector/gdalvectorsource.h"
#include "core/vector/geojsonexport.h"
#include "core/vector/vectormessages.h"

#include <gdal.h>
#include <geos_c.h>

namespace sylva {

namespace {

class GdalVectorModule final : public VectorModule {
  public:
    OpenedVectorSource open(const std::filesystem::path& path) const override {
        auto opened = GdalVectorSource::open(path);
        return {std::move(opened.value), opened.problem, std::move(opened.reason)};
    }
    VectorImportResult importVectorData(const VectorSource& source, const TileArea& area, std::int32_t pixels,
                                        const ForestGrid& grid,
                                        const VectorImportSettings& settings) const override {
        // The sylva:: is needed: inside the class the bare name finds this method first, which
        // would call itself without end. The same holds for exportGeoJson below.
        return sylva::importVectorData(source, area, pixels, grid, settings);
    }
    VectorStatus exportGeoJson(const std::filesystem::path& path, ConstKindLists lists, const TileArea& area,
                               const ObjectLibrary& library) const override {
        return sylva::exportGeoJson(path, lists, area, library);
    }
    std::optional<TileArea> tileArea(std::string_view tileName) const override {
        return TileArea::ofTileName(tileName);
    }
    std::string failureText(VectorProblem problem, std::string_view reason,
                            std::string_view path) const override {
        return vectormessages::failureText(problem, reason, path);
    }
    std::string summaryText(const VectorImport& import, std::string_view path,
                            const VectorImportSettings& settings) const override {
        return vectormessages::summaryText(import, path, settings);
    }
    std::vector<std::pair<std::string, std::string>> libraryVersions() const override {
        // Both libraries are asked at run time, and their texts are copied into the returned
        // strings.
        return {{"GDAL", GDALVersionInfo("RELEASE_NAME")}, {"GEOS", GEOSversion()}};
    }
};

} // namespace

const VectorModule& gdalVectorModule() {
    // Built on the first call, once even when threads race for it, and kept until the program
    // ends; callers borrow the reference and never delete it.
    static const GdalVectorModule module;
    return module;
}

} // namespace sylva

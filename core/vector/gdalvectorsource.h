// The source of map data behind every VectorSource: a file opened once through GDAL/OGR, its
// layers, and the polygons of each layer that lie near one tile, in that tile's local frame, sorted into
// forests and buildings by the two attribute filters. The same source serves any number of tiles, each read
// through a spatial filter of its own, from any number of threads: GDAL reads a dataset on one thread at a
// time, so the reads take turns, and the geometry work after them runs side by side.
#pragma once

#include "core/vector/geoscontext.h"
#include "core/vector/tilearea.h"
#include "core/vector/vectorproblem.h"
#include "core/vector/vectorsource.h"

#include <gdal_priv.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sylva {

// The polygonal features near a tile, valid (repaired where they were not) and in metres of the
// tile's local frame.
struct TilePolygons {
    std::vector<GeosGeometry> forests;
    std::vector<GeosGeometry> buildings;
    // OpenStreetMap ways and relations the filters wanted that the file holds cut (nodes or
    // member ways missing, as at the edge of an extract): skipped, never drawn from the rest.
    // The relations whose member ways are all missing cannot be placed; they count for every
    // tile of the file.
    int cutWays = 0;
    int cutRelations = 0;
};

class GdalVectorSource final : public VectorSource {
  public:
    // Opens a plain file with one of the vector drivers Sylva reads (OpenStreetMap, shapefile,
    // GeoJSON, GeoPackage, KML, FlatGeobuf), read only.
    static Result<std::unique_ptr<GdalVectorSource>, VectorProblem> open(const std::filesystem::path& path);

    std::vector<VectorLayerInfo> layers() const override;

    // The polygons of every layer within `marginMetres` of the tile that pass either filter. A
    // layer lacking the fields of a filter is read with the other one alone. A read that
    // fails part way fails as a whole: `polygons` is then left empty.
    VectorStatus readPolygons(const TileArea& area, double marginMetres, const VectorFilters& filters,
                              const GeosContext& geos, TilePolygons& polygons) const;

  private:
    GdalVectorSource(GDALDatasetUniquePtr dataset, std::filesystem::path path, bool openStreetMap)
        : dataset_(std::move(dataset)), path_(std::move(path)), openStreetMap_(openStreetMap) {}

    void countByReading(std::vector<VectorLayerInfo>& infos) const;

    mutable std::mutex reading_;
    GDALDatasetUniquePtr dataset_;
    // An OpenStreetMap file is read again for the ids of its ways and relations, and for the
    // counts of its layers.
    std::filesystem::path path_;
    bool openStreetMap_;
};

} // namespace sylva

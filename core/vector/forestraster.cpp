#include "core/vector/forestraster.h"

#include "core/vector/gdalerrors.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>

#include <memory>

namespace sylva {

namespace {

// Only what lies on the tile is painted; clipping first keeps the rasteriser's work to it.
std::unique_ptr<OGRGeometry> onTile(const GEOSGeometry& forest, const TileArea& area,
                                    const GeosContext& geos) {
    GeosGeometry clipped =
        geos.own(GEOSClipByRect_r(geos.handle(), &forest, -area.halfWidthMetres(), -area.halfHeightMetres(),
                                  area.halfWidthMetres(), area.halfHeightMetres()));
    if (!clipped || GEOSisEmpty_r(geos.handle(), clipped.get()) != 0) {
        return nullptr;
    }
    return std::unique_ptr<OGRGeometry>(OGRGeometryFactory::createFromGEOS(geos.handle(), clipped.get()));
}

} // namespace

std::optional<ForestMask> rasteriseForests(const std::vector<GeosGeometry>& forests, const TileArea& area,
                                           std::int32_t pixels, const GeosContext& geos) {
    ForestMask mask(pixels, pixels);
    if (pixels <= 0 || forests.empty()) {
        return mask;
    }
    std::vector<std::unique_ptr<OGRGeometry>> owned;
    std::vector<OGRGeometryH> handles;
    for (const GeosGeometry& forest : forests) {
        if (std::unique_ptr<OGRGeometry> part = onTile(*forest, area, geos)) {
            handles.push_back(OGRGeometry::ToHandle(part.get()));
            owned.push_back(std::move(part));
        }
    }
    if (handles.empty()) {
        return mask;
    }
    registerGdalDrivers();
    GdalErrorCapture capture;
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDatasetUniquePtr raster(memory->Create("", pixels, pixels, 1, GDT_Byte, nullptr));
    if (!raster) {
        return std::nullopt;
    }
    // Raster row 0 is the north edge of the tile.
    double transform[6] = {-area.halfWidthMetres(),
                           2.0 * area.halfWidthMetres() / pixels,
                           0.0,
                           area.halfHeightMetres(),
                           0.0,
                           -2.0 * area.halfHeightMetres() / pixels};
    raster->SetGeoTransform(transform);
    int band = 1;
    // One value per geometry and band.
    const std::vector<double> burn(handles.size(), 1.0);
    if (GDALRasterizeGeometries(GDALDataset::ToHandle(raster.get()), 1, &band,
                                static_cast<int>(handles.size()), handles.data(), nullptr, nullptr,
                                burn.data(), nullptr, nullptr, nullptr) != CE_None) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(pixels));
    GDALRasterBand* values = raster->GetRasterBand(1);
    for (std::int32_t y = 0; y < pixels; ++y) {
        if (values->RasterIO(GF_Read, 0, y, pixels, 1, row.data(), pixels, 1, GDT_Byte, 0, 0) != CE_None) {
            return std::nullopt;
        }
        for (std::int32_t x = 0; x < pixels; ++x) {
            mask.setForest(x, pixels - 1 - y, row[static_cast<std::size_t>(x)] != 0);
        }
    }
    return mask;
}

} // namespace sylva

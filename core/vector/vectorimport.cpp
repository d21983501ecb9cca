/*
 * Builds the vegetation areas and houses of one tile from the polygons read around it. Forests are
 * painted into a mask, the mask is covered with squares, squares near buildings are removed, and
 * each footprint is then turned into a house or counted as skipped. The GEOS calls share one
 * context, and the building index borrows the geometries it was built from.
 */
#include "core/vector/vectorimport.h"

#include "core/model/geometry.h"
#include "core/vector/buildinghouse.h"
#include "core/vector/forestraster.h"
#include "core/vector/gdalvectorsource.h"

#include <algorithm>
#include <utility>

namespace sylva {

namespace {

// Calls `each` with every polygon of a (multi)polygon or collection.
template <class Each>
void forEachPolygon(const GEOSGeometry& geometry, const GeosContext& geos, Each&& each) {
    // Collections are walked recursively, so nested ones are reached too; points and lines are
    // passed over silently.
    const int type = GEOSGeomTypeId_r(geos.handle(), &geometry);
    if (type == GEOS_POLYGON) {
        each(geometry);
        return;
    }
    if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        const int parts = GEOSGetNumGeometries_r(geos.handle(), &geometry);
        for (int i = 0; i < parts; ++i) {
            if (const GEOSGeometry* part = GEOSGetGeometryN_r(geos.handle(), &geometry, i)) {
                forEachPolygon(*part, geos, each);
            }
        }
    }
}

// The footprints indexed for the question "is any building this close to that square?".
class BuildingIndex {
  public:
    // The tree stores bare pointers to the buildings, so the vector must outlive the index and
    // stay unchanged. GEOS builds the tree at the first query, after which nothing may be
    // inserted.
    BuildingIndex(const std::vector<GeosGeometry>& buildings, const GeosContext& geos)
        : geos_(geos), tree_(GEOSSTRtree_create_r(geos.handle(), 10)) {
        for (const GeosGeometry& building : buildings) {
            GEOSSTRtree_insert_r(geos.handle(), tree_, building.get(), building.get());
        }
    }
    ~BuildingIndex() { GEOSSTRtree_destroy_r(geos_.handle(), tree_); }
    // A copy would destroy the same tree a second time.
    BuildingIndex(const BuildingIndex&) = delete;
    BuildingIndex& operator=(const BuildingIndex&) = delete;

    // The tree compares bounding boxes only, so the square's box is grown by the distance to
    // collect candidates, and visit then measures each one. With distance 5, a square from -10 to
    // 10 is queried as -15 to 15; a building whose nearest point is (14, 14) is a candidate but
    // lies about 5.66 from the corner, so it does not count.
    bool anyWithin(const GEOSGeometry& shape, double distance, double minX, double minY, double maxX,
                   double maxY) const {
        GeosGeometry reach = geos_.own(GEOSGeom_createRectangle_r(
            geos_.handle(), minX - distance, minY - distance, maxX + distance, maxY + distance));
        Query query{geos_, shape, distance, false};
        GEOSSTRtree_query_r(geos_.handle(), tree_, reach.get(), &BuildingIndex::visit, &query);
        return query.found;
    }

  private:
    struct Query {
        const GeosContext& geos;
        const GEOSGeometry& shape;
        double distance;
        bool found;
    };
    static void visit(void* item, void* data) {
        auto* query = static_cast<Query*>(data);
        // GEOS offers the callback no way to end the query, so after the first hit the remaining
        // candidates skip the costly distance test.
        if (!query->found) {
            // GEOS answers 2 when the test raises an exception; comparing with 1 keeps that from
            // counting as a hit.
            query->found = GEOSDistanceWithin_r(query->geos.handle(), &query->shape,
                                                static_cast<const GEOSGeometry*>(item), query->distance) == 1;
        }
    }

    const GeosContext& geos_;
    GEOSSTRtree* tree_;
};

// Squares that come within the distance of a building are dropped whole: a square is one patch
// of trees, so part of it near a house would still grow through the house.
void clearAroundBuildings(ObjectList& vegAreas, const std::vector<GeosGeometry>& buildings, double distance,
                          const TileArea& area, const GeosContext& geos) {
    if (buildings.empty()) {
        return;
    }
    const BuildingIndex index(buildings, geos);
    std::erase_if(vegAreas, [&](const AutogenObject& square) {
        const LocalPoint northWest = area.toLocal(square.corners[0].x, square.corners[0].y);
        const LocalPoint southEast = area.toLocal(square.corners[2].x, square.corners[2].y);
        // Corners 0 and 2 are opposite each other, and y changes direction between tile and local
        // frame, so the bounds are sorted before a rectangle is made of them.
        const double minX = std::min(northWest.x, southEast.x);
        const double maxX = std::max(northWest.x, southEast.x);
        const double minY = std::min(northWest.y, southEast.y);
        const double maxY = std::max(northWest.y, southEast.y);
        GeosGeometry shape = geos.own(GEOSGeom_createRectangle_r(geos.handle(), minX, minY, maxX, maxY));
        // A negative setting acts as 0, which still drops squares that touch or overlap a
        // building.
        return index.anyWithin(*shape, std::max(0.0, distance), minX, minY, maxX, maxY);
    });
}

void placeHouses(const std::vector<GeosGeometry>& buildings, const TileArea& area,
                 const VectorImportSettings& settings, const GeosContext& geos, VectorImport& import) {
    const HouseLimits limits{settings.minHouseWidth, settings.maxHouseArea};
    for (const GeosGeometry& building : buildings) {
        forEachPolygon(*building, geos, [&](const GEOSGeometry& footprint) {
            const FootprintHouse house = houseFromFootprint(footprint, area, limits, geos);
            // Left before the count, so buildings equals houses plus the two skipped counts. Of 10
            // polygons with 3 on other tiles, 2 too narrow and 1 too large, 7 are counted and 4
            // become houses.
            if (house.fate == FootprintFate::OtherTile) {
                return;
            }
            ++import.buildings;
            if (house.fate == FootprintFate::TooNarrow) {
                ++import.narrowSkipped;
            } else if (house.fate == FootprintFate::TooLarge) {
                ++import.largeSkipped;
            } else {
                import.houses.push_back(house.house);
            }
        });
    }
}

} // namespace

VectorImportResult importVectorData(const VectorSource& source, const TileArea& area, std::int32_t pixels,
                                    const ForestGrid& grid, const VectorImportSettings& settings) {
    // Declared before the polygons so that it is destroyed after them: GEOS geometries are freed
    // through a context handle.
    const GeosContext geos;
    TilePolygons polygons;
    // Buildings just outside the tile can still clear vegetation inside it, so the read extends by
    // the clear distance plus one metre: 8 metres gives 9, and no clearing gives 1.
    const double reach = settings.clearAroundBuildings ? std::max(0.0f, settings.clearDistance) : 0.0f;
    // Every source is one GDAL opened: the module makes no other.
    const auto& gdalSource = static_cast<const GdalVectorSource&>(source);
    const VectorStatus read = gdalSource.readPolygons(
        area, reach + 1.0, {settings.forestFilter, settings.buildingFilter}, geos, polygons);
    if (!read.ok()) {
        return VectorImportResult::failure(read.problem, {}, read.reason);
    }
    VectorImport import;
    import.forestPolygons = static_cast<int>(polygons.forests.size());
    import.cutWays = polygons.cutWays;
    import.cutRelations = polygons.cutRelations;
    const ForestMask mask = rasteriseForests(polygons.forests, area, pixels, geos);
    for (const VegRect& square : findForestSquares(mask, grid)) {
        import.vegAreas.push_back(MakeRectVegArea(square));
    }
    // Clearing uses all buildings that were read, including those that placeHouses will skip as
    // too narrow, too large or on another tile.
    if (settings.clearAroundBuildings) {
        clearAroundBuildings(import.vegAreas, polygons.buildings, settings.clearDistance, area, geos);
    }
    placeHouses(polygons.buildings, area, settings, geos, import);
    return {std::move(import)};
}

} // namespace sylva

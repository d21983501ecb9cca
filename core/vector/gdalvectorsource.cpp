#include "core/vector/gdalvectorsource.h"

#include "core/vector/gdalerrors.h"
#include "core/vector/osmcompleteness.h"

#include <cpl_conv.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <system_error>

namespace sylva {

namespace {

// The vector formats map data comes in. Drivers that can pull in other files or the network
// (virtual layers, database connections) are left out: a file of map data is read as itself.
const char* const readableDrivers[] = {"OSM", "ESRI Shapefile", "GeoJSON",    "GeoJSONSeq", "GPKG",
                                       "KML", "LIBKML",         "FlatGeobuf", nullptr};

struct TransformDeleter {
    void operator()(OGRCoordinateTransformation* transform) const {
        OGRCoordinateTransformation::DestroyCT(transform);
    }
};
using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

OGRSpatialReference withTraditionalAxes(const OGRSpatialReference& reference) {
    OGRSpatialReference copy(reference);
    copy.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return copy;
}

OGRSpatialReference wgs84() {
    OGRSpatialReference reference;
    reference.SetWellKnownGeogCS("WGS84");
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

// Data without a reference system is taken as longitude and latitude on WGS 84, which is what
// GeoJSON and most unprojected shapefiles hold.
OGRSpatialReference layerReference(OGRLayer& layer) {
    const OGRSpatialReference* reference = layer.GetSpatialRef();
    return reference != nullptr ? withTraditionalAxes(*reference) : wgs84();
}

bool mayHoldPolygons(OGRwkbGeometryType type) {
    const OGRwkbGeometryType flat = wkbFlatten(type);
    return flat == wkbUnknown || OGR_GT_IsSubClassOf(flat, wkbCurvePolygon) ||
           OGR_GT_IsSubClassOf(flat, wkbMultiSurface);
}

bool isPolygonal(const OGRGeometry& geometry) {
    const OGRwkbGeometryType flat = wkbFlatten(geometry.getGeometryType());
    return OGR_GT_IsSubClassOf(flat, wkbCurvePolygon) || OGR_GT_IsSubClassOf(flat, wkbMultiSurface);
}

// The spatial filter of a layer: the tile widened by the margin, in the layer's own coordinates.
std::optional<OGREnvelope> tileFilter(const TileArea& area, double marginMetres,
                                      const OGRSpatialReference& layerSrs) {
    const double latitudeMargin = marginMetres / metresPerDegree;
    const double longitudeMargin =
        marginMetres / (metresPerDegree * std::max(0.01, std::cos(area.south() * std::numbers::pi / 180.0)));
    const OGRSpatialReference geographic = wgs84();
    Transform toLayer(OGRCreateCoordinateTransformation(&geographic, &layerSrs));
    if (!toLayer) {
        return std::nullopt;
    }
    OGREnvelope envelope;
    if (!toLayer->TransformBounds(area.west() - longitudeMargin, area.south() - latitudeMargin,
                                  area.east() + longitudeMargin, area.north() + latitudeMargin,
                                  &envelope.MinX, &envelope.MinY, &envelope.MaxX, &envelope.MaxY, 21)) {
        return std::nullopt;
    }
    return envelope;
}

// The words of a filter that may name fields: bare words and double-quoted names, outside the
// single-quoted texts. Keywords among them do no harm: the parser reads them as keywords still.
std::vector<std::string> possibleFieldNames(const std::string& filter) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < filter.size();) {
        const char c = filter[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = filter.find(c, i + 1);
            if (c == '"') {
                names.push_back(
                    filter.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
            }
            i = close == std::string::npos ? filter.size() : close + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t end = i;
            while (end < filter.size() &&
                   (std::isalnum(static_cast<unsigned char>(filter[end])) || filter[end] == '_')) {
                ++end;
            }
            names.push_back(filter.substr(i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

// A filter of one layer. Map data rarely carries every field a filter names (a file of woods
// has no "building" field, one of landuse no "natural"), and OGR refuses to compile a filter
// naming a field the layer lacks. The filter then runs on a copy of each feature whose fields
// are the layer's plus the missing ones, empty, as for a feature that lacks the tag.
class LayerFilter {
  public:
    ~LayerFilter() {
        if (extended_ != nullptr) {
            extended_->Release();
        }
    }

    // None for an empty filter; a problem for a filter that is no valid expression.
    static std::unique_ptr<LayerFilter> compile(OGRLayer& layer, const std::string& text, bool& invalid) {
        invalid = false;
        if (text.empty()) {
            return nullptr;
        }
        GdalErrorCapture expected; // refusals are answered here, not reported
        std::unique_ptr<LayerFilter> filter(new LayerFilter);
        if (filter->query_.Compile(&layer, text.c_str()) == OGRERR_NONE) {
            return filter;
        }
        OGRFeatureDefn* own = layer.GetLayerDefn();
        filter->extended_ = own->Clone();
        filter->extended_->Reference();
        for (const std::string& name : possibleFieldNames(text)) {
            if (filter->extended_->GetFieldIndex(name.c_str()) < 0) {
                OGRFieldDefn missing(name.c_str(), OFTString);
                filter->extended_->AddFieldDefn(&missing);
            }
        }
        for (int i = 0; i < own->GetFieldCount(); ++i) {
            filter->fieldMap_.push_back(i);
        }
        if (filter->query_.Compile(filter->extended_, text.c_str()) != OGRERR_NONE) {
            invalid = true;
            return nullptr;
        }
        return filter;
    }

    bool matches(OGRFeature& feature) {
        if (extended_ == nullptr) {
            return query_.Evaluate(&feature) != 0;
        }
        OGRFeature copy(extended_);
        copy.SetFieldsFrom(&feature, fieldMap_.data(), TRUE);
        return query_.Evaluate(&copy) != 0;
    }

    // The layer has every field the filter names, so its driver can apply it.
    bool layerCanApply() const { return extended_ == nullptr; }

  private:
    LayerFilter() = default;

    OGRFeatureQuery query_;
    OGRFeatureDefn* extended_ = nullptr;
    std::vector<int> fieldMap_;
};

// The feature's polygons in the tile's local frame, valid; none for other geometry or for
// geometry that cannot be brought there.
GeosGeometry localPolygons(const OGRGeometry& geometry, OGRCoordinateTransformation& toLocal,
                           const GeosContext& geos) {
    if (!isPolygonal(geometry) || geometry.IsEmpty()) {
        return geos.own(nullptr);
    }
    std::unique_ptr<OGRGeometry> copy(geometry.hasCurveGeometry() ? geometry.getLinearGeometry()
                                                                  : geometry.clone());
    if (!copy) {
        return geos.own(nullptr);
    }
    copy->flattenTo2D();
    {
        GdalErrorCapture outsideTheFrame; // a point the projection cannot take drops the feature alone
        if (copy->transform(&toLocal) != OGRERR_NONE) {
            return geos.own(nullptr);
        }
    }
    GeosGeometry polygons = geos.own(copy->exportToGEOS(geos.handle()));
    if (!polygons || GEOSisEmpty_r(geos.handle(), polygons.get()) != 0) {
        return geos.own(nullptr);
    }
    if (GEOSisValid_r(geos.handle(), polygons.get()) == 1) {
        return polygons;
    }
    GEOSMakeValidParams* params = GEOSMakeValidParams_create_r(geos.handle());
    GEOSMakeValidParams_setMethod_r(geos.handle(), params, GEOS_MAKE_VALID_STRUCTURE);
    GEOSMakeValidParams_setKeepCollapsed_r(geos.handle(), params, 0);
    GeosGeometry repaired = geos.own(GEOSMakeValidWithParams_r(geos.handle(), polygons.get(), params));
    GEOSMakeValidParams_destroy_r(geos.handle(), params);
    if (!repaired || GEOSisEmpty_r(geos.handle(), repaired.get()) != 0) {
        return geos.own(nullptr);
    }
    return repaired;
}

// Lets the layer's driver skip what neither filter wants, where it can apply both; each feature
// is still sorted by the filters themselves.
void skipWhatNeitherWants(OGRLayer& layer, const VectorFilters& filters, const LayerFilter* forest,
                          const LayerFilter* building) {
    const bool driverFilters =
        (forest == nullptr || forest->layerCanApply()) && (building == nullptr || building->layerCanApply());
    const std::string either = forest != nullptr && building != nullptr
                                   ? "(" + filters.forest + ") OR (" + filters.building + ")"
                               : forest != nullptr ? filters.forest
                                                   : filters.building;
    if (!driverFilters || layer.SetAttributeFilter(either.c_str()) != OGRERR_NONE) {
        layer.SetAttributeFilter(nullptr);
    }
}

// While it lives, GDAL's OpenStreetMap driver hands its debug reports to the calling thread's
// handler.
class OsmReport {
  public:
    explicit OsmReport(bool wanted) : wanted_(wanted) {
        if (wanted_) {
            const char* before = CPLGetThreadLocalConfigOption("CPL_DEBUG", nullptr);
            before_ = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
            CPLSetThreadLocalConfigOption("CPL_DEBUG", "OSM");
        }
    }
    ~OsmReport() {
        if (wanted_) {
            CPLSetThreadLocalConfigOption("CPL_DEBUG", before_ ? before_->c_str() : nullptr);
        }
    }
    OsmReport(const OsmReport&) = delete;
    OsmReport& operator=(const OsmReport&) = delete;

  private:
    bool wanted_;
    std::optional<std::string> before_;
};

// A feature one of the filters wants, with its OpenStreetMap way or relation where it is one.
struct WantedFeature {
    GeosGeometry shape;
    bool forest = false;
    bool building = false;
    std::optional<std::int64_t> osmWay;
    std::optional<std::int64_t> osmRelation;
};

std::optional<std::int64_t> idField(const OGRFeature& feature, int field) {
    if (field < 0 || !feature.IsFieldSetAndNotNull(field)) {
        return std::nullopt;
    }
    return feature.GetFieldAsInteger64(field);
}

// The layer's features as its filters sort them, in the tile's local frame: a feature both
// filters want is a forest and a building.
void sortFeatures(OGRLayer& layer, LayerFilter* forest, LayerFilter* building,
                  OGRCoordinateTransformation& toLocal, const GeosContext& geos,
                  std::vector<WantedFeature>& found) {
    // The OpenStreetMap driver names the relation of a multipolygon and the closed way of an
    // area in these fields.
    const int relationField = layer.GetLayerDefn()->GetFieldIndex("osm_id");
    const int wayField = layer.GetLayerDefn()->GetFieldIndex("osm_way_id");
    layer.ResetReading();
    while (OGRFeatureUniquePtr feature{layer.GetNextFeature()}) {
        const bool isForest = forest != nullptr && forest->matches(*feature);
        const bool isBuilding = building != nullptr && building->matches(*feature);
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if ((!isForest && !isBuilding) || geometry == nullptr) {
            continue;
        }
        GeosGeometry shape = localPolygons(*geometry, toLocal, geos);
        if (!shape) {
            continue;
        }
        found.push_back({std::move(shape), isForest, isBuilding, idField(*feature, wayField),
                         idField(*feature, relationField)});
    }
}

// Drops the features an OpenStreetMap file holds incomplete and counts them.
std::string dropIncomplete(const std::filesystem::path& path, std::vector<WantedFeature>& found,
                           TilePolygons& polygons) {
    OsmFeatures asked;
    for (const WantedFeature& feature : found) {
        if (feature.osmWay) {
            asked.ways.insert(*feature.osmWay);
        } else if (feature.osmRelation) {
            asked.relations.insert(*feature.osmRelation);
        }
    }
    OsmFeatures incomplete;
    if (std::string problem = findIncomplete(path, asked, incomplete); !problem.empty()) {
        return problem;
    }
    std::erase_if(found, [&](const WantedFeature& feature) {
        if (feature.osmWay && incomplete.ways.contains(*feature.osmWay)) {
            ++polygons.cutWays;
            return true;
        }
        if (!feature.osmWay && feature.osmRelation && incomplete.relations.contains(*feature.osmRelation)) {
            ++polygons.cutRelations;
            return true;
        }
        return false;
    });
    return {};
}

void distribute(std::vector<WantedFeature>& found, const GeosContext& geos, TilePolygons& polygons) {
    for (WantedFeature& feature : found) {
        if (feature.forest) {
            polygons.forests.push_back(feature.building
                                           ? geos.own(GEOSGeom_clone_r(geos.handle(), feature.shape.get()))
                                           : std::move(feature.shape));
        }
        if (feature.building) {
            polygons.buildings.push_back(std::move(feature.shape));
        }
    }
}

} // namespace

Result<std::unique_ptr<GdalVectorSource>, VectorProblem>
GdalVectorSource::open(const std::filesystem::path& path) {
    using Opened = Result<std::unique_ptr<GdalVectorSource>, VectorProblem>;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Opened::failure(VectorProblem::NotAFile, nullptr,
                               error ? error.message() : "Not a plain file");
    }
    registerGdalDrivers();
    GdalErrorCapture capture;
    GDALDatasetUniquePtr dataset(GDALDataset::FromHandle(
        GDALOpenEx(path.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR,
                   readableDrivers, nullptr, nullptr)));
    if (!capture.refusedRequest().empty()) {
        return Opened::failure(VectorProblem::AsksForNetwork, nullptr, capture.refusedRequest());
    }
    if (!dataset) {
        return Opened::failure(VectorProblem::CannotOpen, nullptr,
                               capture.failed() ? capture.firstFailure()
                                                : "The file holds no vector data Sylva can read");
    }
    const bool openStreetMap = std::string_view(dataset->GetDriver()->GetDescription()) == "OSM";
    if (openStreetMap) {
        // Only the areas are read; the driver then builds no lines or points of its own.
        dataset->ExecuteSQL("SET interest_layers = multipolygons", nullptr, nullptr);
    }
    return {std::unique_ptr<GdalVectorSource>(new GdalVectorSource(std::move(dataset), path, openStreetMap))};
}

std::vector<VectorLayerInfo> GdalVectorSource::layers() const {
    const std::lock_guard lock(reading_);
    GdalErrorCapture capture;
    std::vector<VectorLayerInfo> infos;
    bool uncounted = false;
    for (OGRLayer* layer : dataset_->GetLayers()) {
        infos.push_back({layer->GetName(), static_cast<std::int64_t>(layer->GetFeatureCount(TRUE))});
        uncounted = uncounted || infos.back().featureCount < 0;
    }
    if (uncounted) {
        countByReading(infos);
    }
    return infos;
}

// Streaming drivers (OpenStreetMap) know their counts only by reading every feature. A pass
// over the whole file, in the order the driver reads it, on an opening of its own: the
// source's own dataset keeps its place and its choice of layers.
void GdalVectorSource::countByReading(std::vector<VectorLayerInfo>& infos) const {
    GDALDatasetUniquePtr dataset(GDALDataset::FromHandle(GDALOpenEx(
        path_.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, readableDrivers, nullptr, nullptr)));
    if (!dataset) {
        return;
    }
    std::map<std::string, std::int64_t> counts;
    OGRLayer* layer = nullptr;
    while (OGRFeatureUniquePtr feature{dataset->GetNextFeature(&layer, nullptr, nullptr, nullptr)}) {
        if (layer != nullptr) {
            ++counts[layer->GetName()];
        }
    }
    for (VectorLayerInfo& info : infos) {
        if (info.featureCount < 0) {
            const auto counted = counts.find(info.name);
            info.featureCount = counted != counts.end() ? counted->second : 0;
        }
    }
}

VectorStatus GdalVectorSource::readPolygons(const TileArea& area, double marginMetres,
                                            const VectorFilters& filters, const GeosContext& geos,
                                            TilePolygons& polygons) const {
    const std::lock_guard lock(reading_);
    polygons = {};
    OGRSpatialReference local;
    local.importFromProj4(area.localFrameDefinition().c_str());
    local.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::vector<WantedFeature> found;
    GdalErrorCapture capture;
    int relationsWithoutWays = 0;
    const OsmReport osmReport(openStreetMap_);
    if (openStreetMap_) {
        // The driver itself drops a relation whose member ways the file lacks, saying so only
        // among its debug reports.
        capture.listenToDebug([&](std::string_view report) {
            relationsWithoutWays += report.find("has missing ways") != std::string_view::npos ? 1 : 0;
        });
    }
    for (OGRLayer* layer : dataset_->GetLayers()) {
        if (!mayHoldPolygons(layer->GetGeomType())) {
            continue;
        }
        bool forestInvalid = false;
        bool buildingInvalid = false;
        const std::unique_ptr<LayerFilter> forest =
            LayerFilter::compile(*layer, filters.forest, forestInvalid);
        const std::unique_ptr<LayerFilter> building =
            LayerFilter::compile(*layer, filters.building, buildingInvalid);
        if (forestInvalid || buildingInvalid) {
            return VectorStatus::failure(VectorProblem::InvalidFilter, {},
                                         forestInvalid ? filters.forest : filters.building);
        }
        if (!forest && !building) {
            continue;
        }
        const OGRSpatialReference layerSrs = layerReference(*layer);
        Transform toLocal(OGRCreateCoordinateTransformation(&layerSrs, &local));
        const std::optional<OGREnvelope> filter = tileFilter(area, marginMetres, layerSrs);
        if (!toLocal || !filter) {
            return VectorStatus::failure(VectorProblem::ReadFailed, {},
                                         capture.failed() ? capture.firstFailure()
                                                          : "Its reference system cannot be reprojected");
        }
        layer->SetSpatialFilterRect(filter->MinX, filter->MinY, filter->MaxX, filter->MaxY);
        skipWhatNeitherWants(*layer, filters, forest.get(), building.get());
        sortFeatures(*layer, forest.get(), building.get(), *toLocal, geos, found);
        layer->SetSpatialFilter(nullptr);
        layer->SetAttributeFilter(nullptr);
        if (!capture.refusedRequest().empty()) {
            return VectorStatus::failure(VectorProblem::AsksForNetwork, {}, capture.refusedRequest());
        }
        if (capture.failed()) {
            return VectorStatus::failure(VectorProblem::ReadFailed, {}, capture.firstFailure());
        }
    }
    TilePolygons sorted;
    if (openStreetMap_) {
        if (std::string problem = dropIncomplete(path_, found, sorted); !problem.empty()) {
            return VectorStatus::failure(VectorProblem::ReadFailed, {}, problem);
        }
        sorted.cutRelations += relationsWithoutWays;
    }
    distribute(found, geos, sorted);
    polygons = std::move(sorted);
    return {};
}

} // namespace sylva

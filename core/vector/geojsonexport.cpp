/*
 * Turns the tile's objects into a GeoJSON file in two stages. GDAL first builds one polygon layer
 * in its memory file system, with corners converted to longitude and latitude; the finished bytes
 * then go to disk in one atomic write. A failure on the way travels up as a reason text and
 * becomes a WriteFailed status, and the memory file is removed on success and failure alike. The
 * error capture is set up before the first write, since an error it caught overrules a collection
 * that seemed to succeed.
 */
#include "core/vector/geojsonexport.h"

#include "core/platform/atomicfile.h"
#include "core/vector/gdalerrors.h"

#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <atomic>
#include <memory>

namespace sylva {

namespace {

// A library object's key is tried as a class guid first and as an item second, an XML object's
// only as an item. An unknown key gives an empty name, as do the other kinds.
std::string className(ObjectKind kind, const AutogenObject& object, const ObjectLibrary& library) {
    if (kind == ObjectKind::LibObject) {
        if (const LibraryClass* owner = library.findClassByGuid(object.key)) {
            return owner->name;
        }
    }
    if (kind == ObjectKind::LibObject || kind == ObjectKind::XmlObject) {
        if (const ObjectLibrary::Match match = library.findItem(object.key); match.owner != nullptr) {
            return match.owner->name;
        }
    }
    return {};
}

OGRPolygon polygonOf(const AutogenObject& object, const TileArea& area) {
    auto ring = std::make_unique<OGRLinearRing>();
    // Goes one step past the last corner and wraps round, since a polygon ring must end on its
    // first point: four corners give the indices 0, 1, 2, 3, 0. The modulo needs at least one
    // corner.
    for (std::size_t i = 0; i <= object.corners.size(); ++i) {
        const GeoPoint point = area.toGeographic(object.corners[i % object.corners.size()]);
        ring->addPoint(point.longitude, point.latitude);
    }
    OGRPolygon polygon;
    polygon.addRingDirectly(ring.release());
    return polygon;
}

// A name in GDAL's memory file system that no other export uses at the same time.
std::string memoryFileName() {
    static std::atomic<unsigned long> next{0};
    return "/vsimem/sylva-export-" + std::to_string(next++) + ".geojson";
}

// Writes the collection into memory: GDAL closes its file only when the dataset goes, so the
// bytes are complete once this returns true.
bool writeCollection(const std::string& memoryFile, ConstKindLists lists, const TileArea& area,
                     const ObjectLibrary& library, std::string& reason) {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GeoJSON");
    GDALDatasetUniquePtr dataset(
        driver != nullptr ? driver->Create(memoryFile.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr);
    if (!dataset) {
        reason = "GDAL cannot write GeoJSON";
        return false;
    }
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Keeps longitude as x, the order in which polygonOf adds its points; the authority's own
    // order for WGS 84 puts latitude first.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRLayer* layer = dataset->CreateLayer("objects", &wgs84, wkbPolygon, nullptr);
    if (layer == nullptr) {
        reason = "GDAL cannot write GeoJSON";
        return false;
    }
    for (const char* field : {"kind", "class", "name"}) {
        OGRFieldDefn definition(field, OFTString);
        if (layer->CreateField(&definition) != OGRERR_NONE) {
            reason = "GDAL cannot write GeoJSON";
            return false;
        }
    }
    for (std::size_t k = 0; k < lists.size(); ++k) {
        // The lists carry no kind of their own: list k holds the objects of kindOrder[k], so both
        // must keep the same order.
        const ObjectKind kind = kindOrder[k];
        for (const AutogenObject& object : lists[k].get()) {
            OGRFeature feature(layer->GetLayerDefn());
            feature.SetField("kind", std::string(kindName(kind)).c_str());
            feature.SetField("class", className(kind, object, library).c_str());
            feature.SetField("name", object.displayName.c_str());
            OGRPolygon polygon = polygonOf(object, area);
            // The feature takes a copy, so the local polygon may go at the end of the round.
            feature.SetGeometry(&polygon);
            if (layer->CreateFeature(&feature) != OGRERR_NONE) {
                reason = "GDAL could not write an object";
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::string_view kindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::House:
        return "House";
    case ObjectKind::RowHouse:
        return "RowHouse";
    case ObjectKind::LibObject:
        return "LibObject";
    case ObjectKind::VegArea:
        return "VegArea";
    case ObjectKind::XmlObject:
        return "XmlObject";
    }
    return "";
}

VectorStatus exportGeoJson(const std::filesystem::path& path, ConstKindLists lists, const TileArea& area,
                           const ObjectLibrary& library) {
    registerGdalDrivers();
    GdalErrorCapture capture;
    const std::string memoryFile = memoryFileName();
    std::string reason;
    const bool written = writeCollection(memoryFile, lists, area, library, reason);
    vsi_l_offset length = 0;
    // FALSE leaves the buffer with the memory file, so the bytes must be saved before VSIUnlink
    // frees them.
    GByte* bytes = written ? VSIGetMemFileBuffer(memoryFile.c_str(), &length, FALSE) : nullptr;
    VectorStatus failure;
    if (!written || bytes == nullptr || capture.failed()) {
        failure = VectorStatus::failure(VectorProblem::WriteFailed, {},
                                        capture.failed() ? capture.firstFailure() : reason);
    } else {
        const WriteStatus saved =
            writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes), length));
        if (!saved.ok()) {
            failure = VectorStatus::failure(VectorProblem::WriteFailed, {}, saved.reason);
        }
    }
    VSIUnlink(memoryFile.c_str());
    return failure;
}

} // namespace sylva

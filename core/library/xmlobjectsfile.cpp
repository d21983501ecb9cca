// A tile's XML scenery objects file "<tile>xm.xml".
#include "core/library/xmlobjectsfile.h"

#include "core/model/geometry.h"
#include "core/platform/atomicfile.h"
#include "core/platform/companionfile.h"
#include "core/platform/textcase.h"
#include "core/tiles/tilename.h"
#include "core/xml/xmlnode.h"
#include "core/xml/xmltextwriting.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <system_error>
#include <utility>

namespace sylva {

namespace {

// Tile coordinates run from 0 to 1 across a tile, so these are the degrees one whole tile covers:
// about 0.010986 of latitude and 0.014648 of longitude. sceneryObject divides by the same spans
// when it reads a position back.
constexpr double latitudeSpan = 90.0 / 8192.0;
constexpr double longitudeSpan = 120.0 / 8192.0;
constexpr double degreesPerRadian = 57.29578;
constexpr double radiansPerDegree = 0.017453292;

// The mean of the four corners is the centre of a rectangle however it is turned, so writing and
// turning both use it as the fixed point.
TilePoint centreOf(const AutogenObject& object) {
    TilePoint sum;
    for (const TilePoint& corner : object.corners) {
        sum.x += corner.x;
        sum.y += corner.y;
    }
    return {sum.x * 0.25f, sum.y * 0.25f};
}

// A field's text as read while the value it stands for is unchanged, else the value printed.
std::string keptOrPrinted(const std::string& kept, bool unchanged, double value, int decimals) {
    // An empty kept text means nothing usable was read, so the value is printed even when it has
    // not changed.
    return unchanged && !kept.empty() ? kept : fixedDecimal(value, decimals);
}

// An object placed in the editor was never read: with no text to keep, every value is printed.
const XmlPlacementText& placementOf(const AutogenObject& object) {
    // One shared empty placement serves all such objects, so a reference can be returned without
    // making a copy. Its texts are empty, which makes keptOrPrinted print whatever the value
    // comparisons say.
    static const XmlPlacementText nothingRead;
    const XmlPlacementText* read = object.readPlacement.get();
    return read != nullptr ? *read : nothingRead;
}

// Latitude, longitude and heading all follow from the corners, so they are kept or printed
// together. Altitude, pitch and scale are each judged by their own value, so changing the scale
// leaves a kept latitude text as it was.
std::string objectText(const AutogenObject& object, TileEdges edges) {
    const TilePoint centre = centreOf(object);
    const auto lon = static_cast<float>(edges.west + centre.x * longitudeSpan);
    // Tile y grows southwards, hence the minus: a centre at y 0.5 lies about 0.005493 degrees
    // south of the north edge.
    const auto lat = static_cast<float>(edges.north - centre.y * latitudeSpan);
    const XmlPlacementText& read = placementOf(object);
    // The comparison is exact because the corners were recorded from this object after it was
    // turned. Any move or rotation makes it false.
    const bool inPlace = read.corners == object.corners;
    std::string text =
        "\t\n\t\t<!-- " + xmlCommentText(object.displayName) + " --> \n\t\t<SceneryObject lat='" +
        keptOrPrinted(read.latitude, inPlace, lat, 6) + "' lon='" +
        keptOrPrinted(read.longitude, inPlace, lon, 6) + "' alt='" +
        keptOrPrinted(read.altitude, read.altitudeValue == object.altitude, object.altitude, 0) +
        "' pitch='" + keptOrPrinted(read.pitch, read.pitchValue == object.pitch, object.pitch, 0) +
        "' bank='0' heading='" + keptOrPrinted(read.heading, inPlace, xmlObjectHeading(object), 6) +
        "' altitudeIsAgl='" + (object.altitudeIsAgl ? "TRUE" : "FALSE") + "' imageComplexity='" +
        xmlEscapedText(object.imageComplexity) + "'> \n\t\t\t<LibraryObject name='" +
        xmlEscapedText(object.key) + "' scale='" +
        keptOrPrinted(read.scale, read.scaleValue == object.scale, object.scale, 6) +
        "' /> \n\t\t</SceneryObject> \n\t\t";
    return text;
}

// Object size in tile units from its library item (or its class when the item gives none).
struct Sized {
    float sx = 0.01f;
    float sy = 0.005f;
    std::string displayName = "Unknown";
};

// A size of 0 in the item means it gives none, and the class supplies it: its width for the length
// and its depth for the width. Sizes are scaled by 0.001, so a length of 20 becomes 0.02 tile
// units.
Sized sizeFromLibrary(const ObjectLibrary& library, std::string_view name) {
    const ObjectLibrary::Match match = library.findItem(name);
    // An object the library doesn't know still gets a small rectangle and the name "Unknown", so
    // it stays in the list and is written again.
    if (!match.item) {
        return {};
    }
    const float length = match.item->length != 0.0f ? match.item->length : match.owner->width;
    const float width = match.item->width != 0.0f ? match.item->width : match.owner->depth;
    return {length * 0.001f, width * 0.001f, match.item->name};
}

// Each corner is taken to polar form about the centre, turned and put back. With y pointing south,
// a positive angle turns clockwise on the map, as a heading does.
void turnAboutCentre(AutogenObject& object, float headingDegrees) {
    const TilePoint centre = centreOf(object);
    const double turn = headingDegrees * radiansPerDegree;
    for (TilePoint& corner : object.corners) {
        const double x = corner.x - centre.x;
        const double y = corner.y - centre.y;
        const double r = std::sqrt(x * x + y * y);
        // A corner on the centre has no direction, and dividing by its distance would give NaN.
        // Objects of scale 0 have all their corners there.
        if (r == 0.0) {
            continue;
        }
        // Rounding can push the ratio just past 1, where asin gives NaN.
        double angle = std::asin(std::clamp(y / r, -1.0, 1.0));
        // asin covers only the half with x at or above 0, so the other half is mirrored. For (-3,
        // 4), r is 5, asin gives 0.927 and the angle becomes 2.214, whose cosine is -0.6 as
        // needed.
        if (x < 0.0) {
            angle = std::numbers::pi - angle;
        }
        corner.x = static_cast<float>(centre.x + r * std::cos(angle + turn));
        corner.y = static_cast<float>(centre.y + r * std::sin(angle + turn));
    }
}

// A missing attribute is treated like one with empty text.
float attributeNumber(const XmlNode& node, std::string_view name) {
    return static_cast<float>(readDecimal(node.attributeValue(name).value_or("")));
}

// Only a plain decimal number is worth keeping: anything else is printed afresh from its value,
// so a kept text can never change what the written file says beyond that number.
std::string plainNumber(std::optional<std::string> text) {
    constexpr std::size_t longestKept = 40;
    if (!text || text->empty() || text->size() > longestKept)
        return {};
    // A lower-case e is enough for exponents, because parseXmlObjects lower-cases the text before
    // it is parsed.
    const bool plain = std::all_of(text->begin(), text->end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '+' ||
               c == 'e';
    });
    return plain ? std::move(*text) : std::string();
}

// Call this once the object has its final corners, altitude, pitch and scale. They are stored
// beside the texts, and objectText later compares the object with them to see which texts still
// hold.
XmlPlacementText placementAsRead(const XmlNode& element, const AutogenObject& object) {
    XmlPlacementText text;
    text.corners = object.corners;
    text.altitudeValue = object.altitude;
    text.pitchValue = object.pitch;
    text.scaleValue = object.scale;
    text.latitude = plainNumber(element.attributeValue("lat"));
    text.longitude = plainNumber(element.attributeValue("lon"));
    text.heading = plainNumber(element.attributeValue("heading"));
    text.altitude = plainNumber(element.attributeValue("alt"));
    text.pitch = plainNumber(element.attributeValue("pitch"));
    text.scale = plainNumber(element.childAttributeValue("libraryobject", "scale"));
    return text;
}

// Element and attribute names are looked up in lower case, as parseXmlObjects has lower-cased
// everything. The library name and the complexity are put back into upper case for the same
// reason.
AutogenObject sceneryObject(const XmlNode& element, const ObjectLibrary& library, TileEdges edges) {
    const std::string name = upperCase(element.childAttributeValue("libraryobject", "name").value_or(""));
    const auto scale =
        static_cast<float>(readDecimal(element.childAttributeValue("libraryobject", "scale").value_or("")));
    const float lat = attributeNumber(element, "lat");
    const float lon = attributeNumber(element, "lon");
    const float heading = attributeNumber(element, "heading");

    const Sized size = sizeFromLibrary(library, name);
    // The reverse of the sums in objectText: a latitude 0.005493 degrees below the north edge
    // gives y 0.5.
    const double x = (lon - edges.west) * (8192.0 / 120.0);
    const double y = (edges.north - lat) * (8192.0 / 90.0);
    const float ax = scale * size.sx;
    const float ay = scale * size.sy;
    // The rectangle is built unturned, with its width along x, and the heading is applied to its
    // corners afterwards.
    AutogenObject object = MakeRectVegArea(
        {static_cast<float>(x - ax / 2.0 - 0.5), static_cast<float>(y - ay / 2.0 - 0.5), ax, ay});
    turnAboutCentre(object, heading);

    object.key = name;
    object.displayName = size.displayName;
    object.scale = scale;
    object.pitch = attributeNumber(element, "pitch");
    object.altitude = attributeNumber(element, "alt");
    // Any other text, or no attribute, means the altitude is not above ground level.
    object.altitudeIsAgl = element.attributeValue("altitudeisagl").value_or("") == "true";
    object.imageComplexity = upperCase(element.attributeValue("imagecomplexity").value_or(""));
    object.selected = 0;
    // This has to stay last, since it records the values set above.
    object.readPlacement = ReadPlacement(placementAsRead(element, object));
    return object;
}

} // namespace

TileEdges tileEdgesOf(const std::filesystem::path& tilePath) {
    const TileCorner corner = tileNorthWest(tilePath.filename().string());
    return {corner.north, corner.west};
}

// "Texture" keeps the files along with the bitmaps and .agn files, which is the tile's own folder
// whatever that folder is called, so a tile set copied or renamed keeps its XML objects.
std::filesystem::path xmlFolderOf(const std::filesystem::path& tilePath, std::string_view location) {
    if (equalIgnoringCase(location, "Texture")) {
        return tilePath.parent_path();
    }
    // The folder lies beside the tile's own folder: for "a/tex/t.agn" and "Scenery" this gives
    // "a/tex/../Scenery". An absolute location replaces the whole path, as std::filesystem joins
    // paths that way.
    return tilePath.parent_path() / ".." / std::filesystem::path(location);
}

// Only the name is taken from the companion file; its folder is replaced by the XML folder.
std::filesystem::path xmlObjectsPath(const std::filesystem::path& agnPath, std::string_view location) {
    return xmlFolderOf(agnPath, location) / companionFile(agnPath, "an.agn", "xm.xml").filename();
}

// The angle comes from the front edge, corner 0 to corner 1. With y pointing south, an edge
// running east gives 0, south 90, west 180 and north 270.
double xmlObjectHeading(const AutogenObject& object) {
    const TilePoint& c0 = object.corners[0];
    const TilePoint& c1 = object.corners[1];
    const TilePoint& c2 = object.corners[2];
    const double dx = c1.x - c0.x;
    const double dy = c1.y - c0.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // An edge without length has no direction, and the divisions below need a length above 0.
    if (length == 0.0) {
        return 0.0;
    }
    double heading = 0.0;
    // asin is taken of the smaller component, as it loses precision near 1 and -1. The larger
    // component's sign then picks the quarter.
    if (std::abs(dx) >= std::abs(dy)) {
        heading = std::asin(dy / length) * degreesPerRadian;
        if (dx < 0.0) {
            heading = 180.0 - heading;
        }
    } else if (dy < 0.0) {
        heading = std::asin(dx / length) * degreesPerRadian - 90.0;
    } else {
        heading = 90.0 - std::asin(dx / length) * degreesPerRadian;
    }
    const double wx = c2.x - c1.x;
    const double wy = c2.y - c1.y;
    // The cross product of the front edge and the next one is positive when corner 2 lies to the
    // south of an edge running east. A negative one means the body lies on the other side.
    if (dx * wy - dy * wx < 0.0) {
        heading += 180.0; // a mirrored object
    }
    // The angle lies between -135 and 225 here, or 45 and 405 when mirrored, so one correction
    // each way is enough. The upper test comes second because a tiny negative angle plus 360 can
    // round to exactly 360.
    if (heading < 0.0) {
        heading += 360.0;
    }
    if (heading >= 360.0) {
        heading -= 360.0;
    }
    return heading;
}

std::string xmlObjectsText(const ObjectList& xmlObjects, TileEdges edges) {
    std::string text;
    for (const AutogenObject& object : xmlObjects) {
        text += objectText(object, edges);
    }
    return text;
}

ObjectList parseXmlObjects(std::string_view text, const ObjectLibrary& library, TileEdges edges) {
    // The file is a run of fragments without a common root, so one is put around them.
    // Lower-casing makes names match in any letter case, but it changes the attribute values too.
    const std::string wrapped = lowerCase("<FSData>" + std::string(text) + "</FSData>");
    XmlNode root;
    // The file is read leniently: the objects before a fault in it are kept.
    static_cast<void>(root.load(wrapped));
    ObjectList objects;
    for (const auto& child : root.children()) {
        // Only elements directly under the added root are taken; comments and other elements are
        // passed over.
        if (child->kind == XmlNodeKind::Element && child->name == "sceneryobject") {
            objects.push_back(sceneryObject(*child, library, edges));
        }
    }
    return objects;
}

XmlObjectsStatus writeXmlObjects(const ObjectList& xmlObjects, const std::filesystem::path& xmlPath,
                                 TileEdges edges, Messages& messages, WhenNoXmlObjects whenEmpty) {
    std::error_code ignored;
    if (xmlObjects.empty()) {
        if (whenEmpty == WhenNoXmlObjects::DeleteFile) {
            std::filesystem::remove(xmlPath, ignored);
        }
        return {};
    }
    // An error here is ignored because the write that follows fails too if the folder is missing.
    std::filesystem::create_directories(xmlPath.parent_path(), ignored);
    if (!writeFileAtomically(xmlPath, xmlObjectsText(xmlObjects, edges)).ok) {
        messages.showError("Could not open xml file!\n");
        return XmlObjectsStatus::failure(XmlObjectsProblem::Unwritable);
    }
    return {};
}

// Objects are added to those the tile already holds; nothing is cleared first. Faults in the XML
// don't change the status, which tells only whether the file could be read.
XmlObjectsStatus readXmlObjects(AutogenTile& tile, const ObjectLibrary& library,
                                const std::filesystem::path& xmlPath, TileEdges edges) {
    std::string text;
    if (!readWholeFile(xmlPath, text)) {
        return XmlObjectsStatus::failure(XmlObjectsProblem::Missing);
    }
    for (AutogenObject& object : parseXmlObjects(text, library, edges)) {
        tile.addXmlObject(std::move(object));
    }
    return {};
}

} // namespace sylva

/*
 * Builds the demo tile's two object files as strings and leaves writing them to the caller. The
 * .agn half walks the village plots that overlap the tile and asks the landscape functions what is
 * painted there, so its records match the picture. The XML half ignores the plots and turns a
 * fixed table of positions into latitudes and longitudes. Neither keeps state between calls.
 */
#include "demoobjects.h"

#include "landscape.h"

#include "core/model/agnfile.h"
#include "core/model/geometry.h"
#include "core/tiles/tilename.h"
#include "core/xml/xmltextwriting.h"

#include <array>

namespace sylva::demo {

namespace {

// Classes of demo/Default.xml, with their footprints in metres.
struct LibraryClassUse {
    const char* guid;
    float width;
    float depth;
};

// The index computed in demoAgnBytes relies on there being three entries, so its factor must
// change with the count.
constexpr std::array<LibraryClassUse, 3> gardenClasses{{
    {"5d3a0c7e91b24f6a8e0d17c4b9a26f31", 24.0f, 16.0f}, // Demo Farm Buildings
    {"6e4b1d8fa2c35b7b9f1e28d5ca37b042", 12.0f, 10.0f}, // Demo Village Houses
    {"7f5c2e90b3d46c8ca02f39e6db48c153", 6.0f, 6.0f},   // Demo Water Towers
}};

// Gardens with a library object: one in this many.
constexpr double gardenObjectShare = 0.4;

AutogenObject rectangle(float x0, float y0, float x1, float y1) {
    AutogenObject object;
    // Front edge along the north side, the object south of it.
    object.corners = {TilePoint{x0, y0}, TilePoint{x1, y0}, TilePoint{x1, y1}, TilePoint{x0, y1}};
    return object;
}

// Takes landscape pixels, with x1 and y1 exclusive. A single road or verge pixel refuses the plot,
// because landscapeAt paints roads over buildings.
bool clearOfRoads(int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (onRoad(x, y)) {
                return false;
            }
        }
    }
    return true;
}

struct DemoXmlObject {
    const char* displayName;
    const char* guid;
    float x; // centre, tile units
    float y;
    // Kept as text because it is copied into the attribute unchanged.
    const char* heading;
    const char* scale;
};

constexpr std::array<DemoXmlObject, 4> xmlObjects{{
    {"Demo Red Barn", "A1C3E5F70B2D4F6081A3C5E7092B4D6F", 0.80f, 0.68f, "30.000000", "1.000000"},
    {"Demo Grain Silo", "B2D4F6081A3C5E7092B4D6F8A1C3E5F7", 0.84f, 0.71f, "0.000000", "1.000000"},
    {"Demo Radio Mast", "E5F70B2D4F6081A3C5E7092B4D6F8A1C", 0.86f, 0.18f, "0.000000", "1.500000"},
    {"Demo Pavilion", "F6081A3C5E7092B4D6F8A1C3E5F70B2D", 0.40f, 0.30f, "120.000000", "1.000000"},
}};

} // namespace

std::string demoAgnBytes(int left, int top, int tileSide) {
    AgnContents contents;
    const float unit = 1.0f / static_cast<float>(tileSide);
    // Division rounds down, so the first plot may begin before the tile: with top 256 it is plot
    // 21, starting at 252, and the last is 42, ending at 516. The bounds test below drops both.
    for (int plotY = top / plotSide; plotY * plotSide < top + tileSide; ++plotY) {
        for (int plotX = left / plotSide; plotX * plotSide < left + tileSide; ++plotX) {
            const int x0 = plotX * plotSide + roofInset;
            const int y0 = plotY * plotSide + roofInset;
            const int x1 = (plotX + 1) * plotSide;
            const int y1 = (plotY + 1) * plotSide;
            const PlotUse use = plotUse(plotX, plotY);
            if (use == PlotUse::Open || x0 < left || y0 < top || x1 > left + tileSide ||
                y1 > top + tileSide || !clearOfRoads(x0, y0, x1, y1)) {
                continue;
            }
            const float tx0 = (x0 - left) * unit;
            const float ty0 = (y0 - top) * unit;
            const float tx1 = (x1 - left) * unit;
            const float ty1 = (y1 - top) * unit;
            if (use == PlotUse::RedRoof) {
                contents.houses.push_back(RecordFromRect(rectangle(tx0, ty0, tx1, ty1)));
            } else if (use == PlotUse::GreyRoof) {
                contents.rowHouses.push_back(RecordFromRect(rectangle(tx0, ty0, tx1, ty1)));
            } else if (plotChance(plotX, plotY) < gardenObjectShare) {
                // Swapped arguments draw a different number wherever column and row differ. The
                // factor 2.999 keeps a chance of 1.0 at index 2.
                const LibraryClassUse& chosen =
                    gardenClasses[static_cast<std::size_t>(plotChance(plotY, plotX) * 2.999)];
                const float cx = (tx0 + tx1) / 2.0f;
                const float cy = (ty0 + ty1) / 2.0f;
                // A width of 24 m gives 0.012 on each side of the centre, so 1000 m would span the
                // tile.
                const float halfWidth = chosen.width * 0.0005f;
                const float halfDepth = chosen.depth * 0.0005f;
                AgnLibraryGroup* group = nullptr;
                for (AgnLibraryGroup& existing : contents.libraryGroups) {
                    if (existing.key == chosen.guid) {
                        group = &existing;
                    }
                }
                if (group == nullptr) {
                    // A group is made with its first object, so a class that is not chosen leaves
                    // no empty group.
                    group = &contents.libraryGroups.emplace_back(AgnLibraryGroup{chosen.guid, {}});
                }
                group->records.push_back(RecordFromRect(
                    rectangle(cx - halfWidth, cy - halfDepth, cx + halfWidth, cy + halfDepth)));
            }
        }
    }
    // Set once the list is complete; row houses are not included.
    contents.header.houseCount = static_cast<std::int32_t>(contents.houses.size());
    contents.header.vegAreaCount = 0;
    return writeAgn(contents);
}

std::string demoXmlObjectsText(const std::string& tileName) {
    const TileCorner corner = tileNorthWest(tileName);
    std::string text;
    for (const DemoXmlObject& object : xmlObjects) {
        // Subtracted because y grows southwards: y 0.68 lies about 0.00747 degrees below the north
        // edge. The tile's spans are fixed here, so tileName must name a tile of that size.
        const double lat = corner.north - object.y * (90.0 / 8192.0);
        const double lon = corner.west + object.x * (120.0 / 8192.0);
        // Names and ids go in unescaped, so table entries must hold no quotes, markup characters
        // or double hyphens.
        text += std::string("\t\n\t\t<!-- ") + object.displayName + " --> \n\t\t<SceneryObject lat='" +
                fixedDecimal(lat, 6) + "' lon='" + fixedDecimal(lon, 6) +
                "' alt='0' pitch='0' bank='0' heading='" + object.heading +
                "' altitudeIsAgl='TRUE' imageComplexity='NORMAL'> \n\t\t\t<LibraryObject name='" +
                object.guid + "' scale='" + object.scale + "' /> \n\t\t</SceneryObject> \n\t\t";
    }
    return text;
}

} // namespace sylva::demo

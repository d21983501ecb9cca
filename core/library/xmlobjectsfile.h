// A tile's XML scenery objects file "<tile>xm.xml": fragments in the simulator's XML scenery
// notation, one SceneryObject per XML object, placed by latitude, longitude and heading.
#pragma once

#include "core/library/objectlibrary.h"
#include "core/model/autogentile.h"
#include "core/model/objectlist.h"
#include "core/platform/messages.h"
#include "core/platform/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sylva {

// The tile's north edge latitude and west edge longitude, in degrees.
struct TileEdges {
    double north = 0.0;
    double west = 0.0;
};

// The geographic edges of the tile a file name (or path) names.
TileEdges tileEdgesOf(const std::filesystem::path& tilePath);
// The XML objects folder (xmlObjectsFolder) of the tile file's folder: where the XML objects files
// and the custom library lie.
std::filesystem::path xmlFolderOf(const std::filesystem::path& tilePath, std::string_view location);
// The XML folder of the .agn / <the .agn's name with "an.agn" made "xm.xml">; never the
// .agn itself.
std::filesystem::path xmlObjectsPath(const std::filesystem::path& agnPath, std::string_view location);

// Degrees clockwise from a front edge running west to east with the object south of it,
// 0 <= heading < 360.
double xmlObjectHeading(const AutogenObject& object);

// The file's text for these objects.
std::string xmlObjectsText(const ObjectList& xmlObjects, TileEdges edges);
// The objects a file's text describes, sized from the library; objects off the tile included.
ObjectList parseXmlObjects(std::string_view text, const ObjectLibrary& library, TileEdges edges);

// What a save does with the file of a tile that has no XML objects.
enum class WhenNoXmlObjects { DeleteFile, KeepFile };

enum class XmlObjectsProblem { None, Unwritable, Missing };
using XmlObjectsStatus = Status<XmlObjectsProblem>;

// Writes the file, or deletes it (when asked to) if there are no XML objects; Unwritable with a
// message when it cannot be written.
XmlObjectsStatus writeXmlObjects(const ObjectList& xmlObjects, const std::filesystem::path& xmlPath,
                                 TileEdges edges, Messages& messages,
                                 WhenNoXmlObjects whenEmpty = WhenNoXmlObjects::DeleteFile);
// Adds the file's objects that touch the tile; a missing (or unreadable) file means no XML
// objects, and Missing.
XmlObjectsStatus readXmlObjects(AutogenTile& tile, const ObjectLibrary& library,
                                const std::filesystem::path& xmlPath, TileEdges edges);

} // namespace sylva

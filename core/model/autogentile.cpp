#include "core/model/autogentile.h"

#include "core/model/agnmessages.h"
#include "core/model/geometry.h"
#include "core/model/xmlobjectsfile.h"
#include "core/platform/atomicfile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace sylva {

AutogenTile::AutogenTile(Messages& messages) : messages_(messages) {}

AutogenTile::AutogenTile(Messages& messages, const SettingsEnvironment& environment)
    : messages_(messages), environment_(environment) {
    loadSettings(ini_, settings, params, placemarks, environment);
}

bool AutogenTile::saveSettings() {
    if (!environment_)
        return false;
    return sylva::saveSettings(ini_, settings, params, placemarks, *environment_);
}

KindLists AutogenTile::kindLists() {
    return {std::ref(houses), std::ref(rowHouses), std::ref(libObjects), std::ref(vegAreas),
            std::ref(xmlObjects)};
}

ConstKindLists AutogenTile::kindLists() const {
    return {std::cref(houses), std::cref(rowHouses), std::cref(libObjects), std::cref(vegAreas),
            std::cref(xmlObjects)};
}

ObjectList& AutogenTile::list(ObjectKind kind) {
    return const_cast<ObjectList&>(std::as_const(*this).list(kind));
}

const ObjectList& AutogenTile::list(ObjectKind kind) const {
    switch (kind) {
    case ObjectKind::House:
        return houses;
    case ObjectKind::RowHouse:
        return rowHouses;
    case ObjectKind::LibObject:
        return libObjects;
    case ObjectKind::VegArea:
        return vegAreas;
    case ObjectKind::XmlObject:
        break;
    }
    return xmlObjects;
}

void AutogenTile::add(ObjectKind kind, AutogenObject object) {
    if (touchesTile(object))
        list(kind).push_back(std::move(object));
}

void AutogenTile::addHouse(AutogenObject object) {
    add(ObjectKind::House, std::move(object));
}
void AutogenTile::addRowHouse(AutogenObject object) {
    add(ObjectKind::RowHouse, std::move(object));
}
void AutogenTile::addLibObject(AutogenObject object) {
    add(ObjectKind::LibObject, std::move(object));
}
void AutogenTile::addVegArea(AutogenObject object) {
    add(ObjectKind::VegArea, std::move(object));
}
void AutogenTile::addXmlObject(AutogenObject object) {
    add(ObjectKind::XmlObject, std::move(object));
}

void AutogenTile::clearObjects() {
    for (ObjectList& objects : kindLists())
        objects.clear();
    houseCount = 0;
    vegAreaCount = 0;
    totalVegArea = 0.0f;
    params.houseTexture.length = 0;
    params.rowHouseTexture.length = 0;
}

void AutogenTile::setAllSelected(int value) {
    for (ObjectKind kind : kindOrder)
        setAllSelected(kind, value);
}

void AutogenTile::setAllSelected(ObjectKind kind, int value) {
    for (AutogenObject& object : list(kind))
        object.selected = value;
}

bool AutogenTile::anySelected() const {
    for (const ObjectList& objects : kindLists()) {
        if (std::any_of(objects.begin(), objects.end(),
                        [](const AutogenObject& o) { return o.selected != 0; }))
            return true;
    }
    return false;
}

void AutogenTile::moveSelected(float dx, float dy) {
    for (ObjectList& objects : kindLists()) {
        for (AutogenObject& object : objects) {
            if (object.selected == 0)
                continue;
            for (TilePoint& corner : object.corners) {
                corner.x += dx;
                corner.y += dy;
            }
        }
    }
}

float AutogenTile::computeTotalVegArea() const {
    float total = 0.0f;
    for (const AutogenObject& area : vegAreas) {
        const VegRect rect = VegRecordFromRect(area);
        total += std::fabs(rect.h * rect.w);
    }
    return total;
}

Snapshot AutogenTile::snapshot() const {
    return {houses, rowHouses, libObjects, vegAreas, xmlObjects};
}

void AutogenTile::restore(Snapshot snapshot) {
    houses = std::move(snapshot.houses);
    rowHouses = std::move(snapshot.rowHouses);
    libObjects = std::move(snapshot.libObjects);
    vegAreas = std::move(snapshot.vegAreas);
    xmlObjects = std::move(snapshot.xmlObjects);
}

void AutogenTile::pushUndo() {
    history_.push(snapshot());
    modified = true;
}

void AutogenTile::undo() {
    if (!canUndo())
        return;
    Snapshot current = snapshot();
    if (history_.undo(current))
        restore(std::move(current));
}

void AutogenTile::redo() {
    if (!canRedo())
        return;
    Snapshot current = snapshot();
    if (history_.redo(current))
        restore(std::move(current));
}

void AutogenTile::copySelected(bool cut) {
    clipboard_.copySelected(kindLists(), cut);
}

void AutogenTile::paste() {
    setAllSelected(0);
    clipboard_.pasteInto(kindLists());
}

AgnHeader AutogenTile::header() const {
    return {params, houseCount, vegAreaCount, totalVegArea};
}

void AutogenTile::adopt(const AgnContents& contents) {
    params = contents.header.params;
    houseCount = contents.header.houseCount;
    vegAreaCount = contents.header.vegAreaCount;
    totalVegArea = contents.header.totalVegArea;
    for (const OrientedRect& house : contents.houses)
        addHouse(RectFromRecord(house));
    for (const VegRect& area : contents.vegAreas)
        addVegArea(MakeRectVegArea(area));
    for (const OrientedRect& rowHouse : contents.rowHouses)
        addRowHouse(RectFromRecord(rowHouse));
    for (const AgnLibraryGroup& group : contents.libraryGroups) {
        for (const OrientedRect& record : group.records) {
            AutogenObject object = RectFromRecord(record);
            object.key = group.key;
            addLibObject(std::move(object));
        }
    }
}

AgnContents AutogenTile::contentsToWrite() const {
    AgnContents contents;
    contents.header = {params, static_cast<std::int32_t>(houses.size()),
                       static_cast<std::int32_t>(vegAreas.size()), computeTotalVegArea()};
    for (const AutogenObject& house : houses)
        contents.houses.push_back(RecordFromRect(house));
    for (const AutogenObject& area : vegAreas)
        contents.vegAreas.push_back(VegRecordFromRect(area));
    for (const AutogenObject& rowHouse : rowHouses)
        contents.rowHouses.push_back(RecordFromRect(rowHouse));
    contents.libraryGroups = groupLibraryObjects(libObjects);
    return contents;
}

int AutogenTile::readTile(const std::filesystem::path& agnPath) {
    std::string bytes;
    if (!readWholeFile(agnPath, bytes)) {
        modified = false;
        hasFile = false;
        clearHistory();
        return -1;
    }
    const AgnReadResult result = readAgn(bytes, header());
    adopt(result.contents);
    // The file comes first: with several tiles open one after another, the text alone would
    // not say which of them is damaged.
    if (result.problem != AgnProblem::None)
        messages_.show(agnPath.string() + "\n" + std::string(agnProblemMessage(result.problem)));
    readCompanionFiles(agnPath);
    modified = false;
    hasFile = true;
    clearHistory();
    return 0;
}

int AutogenTile::openTile(const std::filesystem::path& agnPath) {
    clearObjects();
    ownXmlObjectsFiles_.clear();
    const int status = readTile(agnPath);
    if (status != 0)
        readCompanionFiles(agnPath);
    return status;
}

void AutogenTile::loadLibraries() {
    const std::vector<std::filesystem::path> added(settings.xmlLibraries.begin(),
                                                   settings.xmlLibraries.end());
    libraries.loadLibraries(settings.libObjectsXmlFile, added, messages_);
}

int AutogenTile::writeTile(const std::filesystem::path& agnPath) {
    const AgnContents contents = contentsToWrite();
    const WriteResult written = writeFileAtomically(agnPath, writeAgn(contents));
    if (!written.ok) {
        messages_.show(std::string(agnmessages::couldNotOpen) + written.error);
        return -1;
    }
    houseCount = contents.header.houseCount;
    vegAreaCount = contents.header.vegAreaCount;
    totalVegArea = contents.header.totalVegArea;
    if (!writeCompanionFiles(agnPath))
        return -1;
    modified = false;
    hasFile = true;
    return 0;
}

// The custom library always belongs to the folder of the open tile, so it is read before the
// XML objects that take their names and sizes from it.
void AutogenTile::readCompanionFiles(const std::filesystem::path& agnPath) {
    const std::string& location = settings.xmlObjects.location;
    libraries.refreshCustomLibrary(xmlFolderOf(agnPath, location));
    const std::filesystem::path xmlPath = xmlObjectsPath(agnPath, location);
    if (readXmlObjects(*this, libraries, xmlPath, tileEdgesOf(agnPath)))
        ownXmlObjectsFiles_.push_back(xmlPath);
    libraries.nameLibraryObjects(libObjects);
}

bool AutogenTile::ownsXmlObjectsFile(const std::filesystem::path& xmlPath) const {
    return std::find(ownXmlObjectsFiles_.begin(), ownXmlObjectsFiles_.end(), xmlPath) !=
           ownXmlObjectsFiles_.end();
}

// The custom library is written only once the XML objects file is safe.
bool AutogenTile::writeCompanionFiles(const std::filesystem::path& agnPath) {
    const std::string& location = settings.xmlObjects.location;
    const std::filesystem::path xmlPath = xmlObjectsPath(agnPath, location);
    const WhenNoXmlObjects whenEmpty =
        ownsXmlObjectsFile(xmlPath) ? WhenNoXmlObjects::DeleteFile : WhenNoXmlObjects::KeepFile;
    if (writeXmlObjects(xmlObjects, xmlPath, tileEdgesOf(agnPath), messages_, whenEmpty) != 0)
        return false;
    if (!xmlObjects.empty() && !ownsXmlObjectsFile(xmlPath))
        ownXmlObjectsFiles_.push_back(xmlPath);
    libraries.writeCustomLibrary(customLibraryName, xmlFolderOf(agnPath, location));
    return true;
}

} // namespace sylva

/*
 * Keeps the objects of one tile in five lists and converts them to and from the contents of its
 * .agn file. Reading goes through adopt, which turns records into four-corner objects and passes
 * them to add, where those off the tile are dropped. Writing goes through contentsToWrite, which
 * derives the counts from the lists, and then takeCounts, which stores them in the tile. The
 * stored counts are not updated by edits, so between a read and a write they can differ from the
 * list sizes.
 */
#include "core/model/autogentile.h"

#include "core/model/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sylva {

// Position alone tells which kind a list is, and ObjectClipboard pairs lists by it. The references
// are valid only as long as the tile.
KindLists AutogenTile::kindLists() {
    return {std::ref(houses), std::ref(rowHouses), std::ref(libObjects), std::ref(vegAreas),
            std::ref(xmlObjects)};
}

ConstKindLists AutogenTile::kindLists() const {
    return {std::cref(houses), std::cref(rowHouses), std::cref(libObjects), std::cref(vegAreas),
            std::cref(xmlObjects)};
}

ObjectList& AutogenTile::list(ObjectKind kind) {
    // as_const picks the const overload; without it this would call itself forever. Casting const
    // away is sound because the tile is not const here.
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
    // The test must come before the move, which hands the object's contents over to the list.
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
    // A length of 0 is what makes settingValue() return an empty name, whatever the text still
    // says.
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

// All four corners shift by the same amount in tile units, so size and direction stay. The tile
// test is not repeated: an object moved off the tile stays in its list.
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
        // Measured on the stored form, so a turned area counts as its axis-aligned record. A
        // record with w -0.5 and h 0.25 adds 0.125; fabs is needed because either side may be
        // negative.
        const VegRect rect = VegRecordFromRect(area);
        total += std::fabs(rect.h * rect.w);
    }
    return total;
}

// Parameters and header counts are not part of a snapshot, so restoring one leaves them as they
// are.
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

AgnHeader AutogenTile::header() const {
    return {params, houseCount, vegAreaCount, totalVegArea};
}

// Objects are added to those already listed; call clearObjects first to hold the file's objects
// alone. The counts are the file's own: with 10 houses of which 2 miss the tile, houseCount is 10
// while 8 are added.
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
            // Each object carries its group's key, from which groupLibraryObjects rebuilds the
            // groups on writing.
            object.key = group.key;
            addLibObject(std::move(object));
        }
    }
}

// XML objects have no place in these contents and are left out. The tile itself stays unchanged
// until takeCounts.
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

void AutogenTile::takeCounts(const AgnHeader& written) {
    houseCount = written.houseCount;
    vegAreaCount = written.vegAreaCount;
    totalVegArea = written.totalVegArea;
}

} // namespace sylva

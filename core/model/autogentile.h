// The objects of one tile's autogen annotation as a plain value: five ordered object lists, the
// tile-wide autogen parameters of its .agn file and the header's counts. Editing state (undo,
// clipboard, the modified flag) and file access belong to the document that holds it.
#pragma once

#include "core/model/agnfile.h"
#include "core/model/autogenobject.h"
#include "core/model/autogenparameters.h"
#include "core/model/objectlist.h"
#include "core/model/undohistory.h"

#include <cstdint>

namespace sylva {

class AutogenTile {
  public:
    ObjectList houses;
    ObjectList rowHouses;
    ObjectList libObjects;
    ObjectList vegAreas;
    ObjectList xmlObjects;

    AutogenParameters params;
    // The counts and the area of the .agn header: the file's values after reading, the lists'
    // values after writing.
    std::int32_t houseCount = 0;
    std::int32_t vegAreaCount = 0;
    float totalVegArea = 0.0f;

    // Houses, row houses, library objects, veg areas, XML objects.
    KindLists kindLists();
    ConstKindLists kindLists() const;
    ObjectList& list(ObjectKind kind);
    const ObjectList& list(ObjectKind kind) const;

    // Each appends a copy when the object touches the tile and silently drops it otherwise.
    void addHouse(AutogenObject object);
    void addRowHouse(AutogenObject object);
    void addLibObject(AutogenObject object);
    void addVegArea(AutogenObject object);
    void addXmlObject(AutogenObject object);
    void add(ObjectKind kind, AutogenObject object);

    // Empties the lists and forgets the header counts, the area and both texture names' stored
    // lengths; the texture texts and other parameters stay.
    void clearObjects();
    void setAllSelected(int value);
    void setAllSelected(ObjectKind kind, int value);
    bool anySelected() const;
    void moveSelected(float dx, float dy);

    // Sum of |w * h| over the veg areas as the file stores them, in list order.
    float computeTotalVegArea() const;

    // The header as the tile holds it, the values a reader starts from.
    AgnHeader header() const;
    // Takes the header of read contents and appends their objects that touch the tile.
    void adopt(const AgnContents& contents);
    // The file's contents for these lists, with the header's counts taken from the lists.
    AgnContents contentsToWrite() const;
    // After a write: the header's counts are those just written.
    void takeCounts(const AgnHeader& written);

    // Complete copies of the five lists, for the undo history.
    Snapshot snapshot() const;
    void restore(Snapshot snapshot);
};

} // namespace sylva

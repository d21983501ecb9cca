// The import shown on the tile before the user accepts it: the lists it adds to are remembered
// when the preview starts, and every showing starts again from them, so a changed file or
// filter replaces the previous preview instead of adding to it. The caller hands in the tile's
// lists at each step, so the document hears every change. All inline: the editor uses it
// without loading the map data module.
#pragma once

#include "core/model/objectlist.h"
#include "core/vector/vectorimport.h"

namespace sylva {

class ImportPreview {
  public:
    ImportPreview(const ObjectList& houses, const ObjectList& vegAreas)
        : housesBefore_(houses), vegAreasBefore_(vegAreas) {}

    // The remembered lists with the import appended.
    void show(const VectorImport& import, ObjectList& houses, ObjectList& vegAreas) const {
        withdraw(houses, vegAreas);
        addImport(import, houses, vegAreas);
    }
    // The remembered lists, as they were before the preview.
    void withdraw(ObjectList& houses, ObjectList& vegAreas) const {
        houses = housesBefore_;
        vegAreas = vegAreasBefore_;
    }

  private:
    ObjectList housesBefore_;
    ObjectList vegAreasBefore_;
};

} // namespace sylva

// The import shown on the tile before the user accepts it: the lists it adds to are remembered
// when the preview starts, and every showing starts again from them, so a changed file or
// filter replaces the previous preview instead of adding to it. All inline: the editor uses it
// without loading the map data module.
#pragma once

#include "core/model/objectlist.h"
#include "core/vector/vectorimport.h"

namespace sylva {

class ImportPreview {
  public:
    ImportPreview(ObjectList& houses, ObjectList& vegAreas)
        : houses_(houses), vegAreas_(vegAreas), housesBefore_(houses), vegAreasBefore_(vegAreas) {}

    // The remembered lists with the import appended.
    void show(const VectorImport& import) {
        withdraw();
        addImport(import, houses_, vegAreas_);
    }
    // The remembered lists, as they were before the preview.
    void withdraw() {
        houses_ = housesBefore_;
        vegAreas_ = vegAreasBefore_;
    }

  private:
    ObjectList& houses_;
    ObjectList& vegAreas_;
    ObjectList housesBefore_;
    ObjectList vegAreasBefore_;
};

} // namespace sylva

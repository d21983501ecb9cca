#include "core/vector/importpreview.h"

namespace sylva {

ImportPreview::ImportPreview(ObjectList& houses, ObjectList& vegAreas)
    : houses_(houses), vegAreas_(vegAreas), housesBefore_(houses), vegAreasBefore_(vegAreas) {}

void ImportPreview::show(const VectorImport& import) {
    withdraw();
    addImport(import, houses_, vegAreas_);
}

void ImportPreview::withdraw() {
    houses_ = housesBefore_;
    vegAreas_ = vegAreasBefore_;
}

} // namespace sylva

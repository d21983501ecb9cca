/*
 * Shows an import by restoring both remembered lists first and appending only then; in the other
 * order the restoring would wipe out the objects just added.
 */
#include "core/vector/importpreview.h"

namespace sylva {

ImportPreview::ImportPreview(const ObjectList& houses, const ObjectList& vegAreas)
    : housesBefore_(houses), vegAreasBefore_(vegAreas) {}

void ImportPreview::show(const VectorImport& import, ObjectList& houses, ObjectList& vegAreas) const {
    withdraw(houses, vegAreas);
    addImport(import, houses, vegAreas);
}

void ImportPreview::withdraw(ObjectList& houses, ObjectList& vegAreas) const {
    houses = housesBefore_;
    vegAreas = vegAreasBefore_;
}

} // namespace sylva

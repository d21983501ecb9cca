// The colours page's choices.
#include "core/preferences/colourspage.h"

#include "core/platform/textcase.h"

namespace sylva {

namespace {

std::string* cell(ObjectColours& colours, int column) {
    return column == 0 ? &colours.frame : (column == 1 ? &colours.front : &colours.fill);
}

} // namespace

// The order must match rowLabels: row 3, "XML Objects", is xmlObjectColours. The pointers lead
// into s, so apply() writes the settings through them.
std::array<ObjectColours*, ColoursPage::rows> ColoursPage::rowsOf(Settings& s) const {
    return {&s.houseColours,     &s.rowHouseColours, &s.libObjectColours,
            &s.xmlObjectColours, &s.vegAreaColours,  &s.selectedColours};
}

// The stored name is the prefix, not the colour: "bl" gives 0 because "black" precedes "blue",
// "blu" gives 1, an empty name gives 0 and "orange" gives -1.
int ColoursPage::selectionFor(std::string_view name) {
    const std::string lowered = lowerCase(name);
    for (std::size_t i = 0; i < colourNames.size(); ++i) {
        if (std::string_view(colourNames[i]).starts_with(lowered)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ColoursPage::open() {
    const auto colourRows = rowsOf(document_.editableSession().settings);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string& name = *cell(*colourRows[static_cast<std::size_t>(row)], column);
            // The original text is kept beside the selection so that nameAt() can return a name
            // the list lacks.
            stored_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = name;
            selections[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = selectionFor(name);
        }
    }
}

std::string ColoursPage::nameAt(int row, int column) const {
    const int selection = selections.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    if (selection < 0 || selection >= static_cast<int>(colourNames.size())) {
        return stored_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    return colourNames[static_cast<std::size_t>(selection)];
}

// Unknown names such as "orange" are written back unchanged, while a short form such as "gr"
// becomes the full "green".
void ColoursPage::apply() {
    const auto colourRows = rowsOf(document_.editableSession().settings);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            *cell(*colourRows[static_cast<std::size_t>(row)], column) = nameAt(row, column);
        }
    }
}

} // namespace sylva

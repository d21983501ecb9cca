// The houses page's rules.
#include "core/preferences/housespage.h"

#include "core/platform/textcase.h"

#include <algorithm>

namespace sylva {

namespace {

// Edits the house densities and texture names of the tile's parameters. Apply starts from a fresh
// copy of the parameters, replaces only these six values and hands the whole set to setParameters.
// A texture name of length zero is shown as defaultTexture, and that text is turned back into an
// empty name when stored.
std::string shownTexture(const TextureName& name) {
    return name.length == 0 ? std::string(HousesPage::defaultTexture) : name.settingValue();
}

void storeTexture(TextureName& name, const std::string& text) {
    name.set(text == HousesPage::defaultTexture ? std::string() : text);
}

} // namespace

void HousesPage::open() {
    const AutogenParameters& p = document_.tile().params;
    densities = {p.houseDensity1to2, p.houseDensity3to5, p.houseDensity6to8, p.houseDensity9to12};
    houseTexture = shownTexture(p.houseTexture);
    rowHouseTexture = shownTexture(p.rowHouseTexture);
}

void HousesPage::apply() {
    AutogenParameters p = document_.tile().params;
    std::int32_t* weights[] = {&p.houseDensity1to2, &p.houseDensity3to5, &p.houseDensity6to8,
                               &p.houseDensity9to12};
    // The order of weights must match the order open fills densities in; a density of 25 is stored
    // as 20.
    for (std::size_t i = 0; i < densities.size(); ++i) {
        *weights[i] = std::clamp(densities[i], densityRange.minimum, densityRange.maximum);
    }
    storeTexture(p.houseTexture, houseTexture);
    storeTexture(p.rowHouseTexture, rowHouseTexture);
    document_.setParameters(p);
}

std::string HousesPage::textureFromChosenFile(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = lowerCase(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Searching from the start after each removal also catches an ending the removal creates:
    // "a.b.bmpmp" becomes "a.bmp", then "a".
    for (std::size_t at = name.find(".bmp"); at != std::string::npos; at = name.find(".bmp")) {
        name.erase(at, 4);
    }
    return name;
}

} // namespace sylva

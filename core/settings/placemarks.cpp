/*
 * Keeps the placemark list in step with its section of the ini store and derives the menu,
 * proposed names and bitmap paths from it. New and edited placemarks go to the end, so position
 * stands for age: the menu counts down from the end and tileNamed searches from there. read and
 * write change only the store in memory; saving the file is up to the caller.
 */
#include "core/settings/placemarks.h"

#include "core/platform/textcase.h"
#include "core/settings/inifile.h"

#include <algorithm>

namespace sylva {
namespace {

constexpr char section[] = "Placemarks";

std::string placemarkKey(std::size_t index) {
    return "Placemark." + std::to_string(index);
}

} // namespace

// Later bars stay in the tile: "A|B|C" gives "A" and "B|C". Without a bar the whole text is the
// name.
Placemark splitPlacemark(const std::string& value) {
    std::size_t bar = value.find('|');
    if (bar == std::string::npos)
        return {value, {}};
    return {value.substr(0, bar), value.substr(bar + 1)};
}

// The lookup that ends the loop also stores its empty default: after three placemarks the store
// holds an empty "Placemark.3", which ends the next read too.
void PlacemarkList::read(IniFile& ini) {
    items_.clear();
    for (std::size_t n = 0;; ++n) {
        std::string value = ini.readString(section, placemarkKey(n), "");
        if (value.empty())
            return;
        items_.push_back(splitPlacemark(value));
    }
}

void PlacemarkList::write(IniFile& ini) const {
    // Without this, a list shrunk from five to three would leave "Placemark.3" and "Placemark.4"
    // to be read back.
    ini.deleteSection(section);
    // A placemark whose name or tile holds a line break is refused by the store and left out; the
    // numbers stay without a gap, since reading stops at the first missing one.
    std::size_t stored = 0;
    for (const Placemark& placemark : items_)
        if (ini.setString(section, placemarkKey(stored), placemark.name + "|" + placemark.tile, true))
            ++stored;
}

bool PlacemarkList::removeNamed(const std::string& name) {
    return std::erase_if(items_, [&](const Placemark& p) { return p.name == name; }) > 0;
}

std::string PlacemarkList::tileNamed(const std::string& name) const {
    auto found =
        std::find_if(items_.rbegin(), items_.rend(), [&](const Placemark& p) { return p.name == name; });
    return found == items_.rend() ? std::string() : found->tile;
}

// Acts as a plain add when no placemark has the old name.
void PlacemarkList::replaceNamed(const std::string& oldName, Placemark edited) {
    removeNamed(oldName);
    items_.push_back(std::move(edited));
}

// With 25 placemarks the entries run from 24 down to 5 and `more` is set.
PlacemarkMenu placemarkMenu(const PlacemarkList& list) {
    PlacemarkMenu menu;
    const std::size_t count = list.items().size();
    for (std::size_t i = 0; i < count && i < placemarkMenuSize; ++i)
        menu.entries.push_back(count - 1 - i);
    menu.more = count > placemarkMenuSize;
    return menu;
}

std::string proposedPlacemarkName(const std::string& tilePath) {
    std::size_t slash = tilePath.find_last_of('/');
    std::string name = slash == std::string::npos ? tilePath : tilePath.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.resize(dot);
    // "x/0123an.agn" has become "0123an" here and gives "0123"; a name shorter than two characters
    // gives an empty proposal.
    name.resize(name.size() >= 2 ? name.size() - 2 : 0);
    return name;
}

std::filesystem::path placemarkBitmap(const std::string& tile) {
    std::filesystem::path path(tile);
    std::string name = lowerCase(path.filename().string());
    const std::string from = "an.agn";
    const std::string to = "su.bmp";
    for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
        name.replace(at, from.size(), to);
    return path.parent_path() / name;
}

} // namespace sylva

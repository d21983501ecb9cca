// Placemarks: named bookmarks of tile files, kept in insertion order and stored in the
// "Placemarks" section of Sylva.ini.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sylva {

class IniFile;

struct Placemark {
    std::string name;
    std::string tile; // the tile file's full path, or whatever the user typed

    friend bool operator==(const Placemark&, const Placemark&) = default;
};

// A stored value "name|tile": the name is the text before the first "|", the tile the rest.
Placemark splitPlacemark(const std::string& value);

class PlacemarkList {
  public:
    const std::vector<Placemark>& items() const { return items_; }

    // Replaces the list by the keys "Placemark.0", "Placemark.1", ... of the section, up to the
    // first empty or missing one.
    void read(IniFile& ini);
    // Replaces the whole section by the list, numbered from 0 without gaps.
    void write(IniFile& ini) const;

    void add(Placemark placemark) { items_.push_back(std::move(placemark)); }
    // Removes every placemark with exactly this name; false when there was none.
    bool removeNamed(const std::string& name);
    // The tile of the last placemark with this name; empty when there is none.
    std::string tileNamed(const std::string& name) const;
    // Replaces every placemark named `oldName` by `edited`, which goes to the end of the list.
    void replaceNamed(const std::string& oldName, Placemark edited);

  private:
    std::vector<Placemark> items_;
};

// The Placemarks menu lists at most this many placemarks, the newest first.
inline constexpr std::size_t placemarkMenuSize = 20;

struct PlacemarkMenu {
    // Indices into the list, newest first.
    std::vector<std::size_t> entries;
    // More placemarks exist than the menu lists: "More..." follows them.
    bool more = false;
};
PlacemarkMenu placemarkMenu(const PlacemarkList& list);

// The name proposed for a placemark of a tile file: its file name without folder, extension
// and the two characters before the extension ("<tile>su.bmp" proposes "<tile>").
std::string proposedPlacemarkName(const std::string& tilePath);

// The bitmap a placemark opens: the file name lower-cased with "an.agn" replaced by "su.bmp";
// the folders keep their letter case.
std::filesystem::path placemarkBitmap(const std::string& tile);

} // namespace sylva

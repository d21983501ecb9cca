// The values of the Open by Coordinates dialog and their rules: a latitude and a longitude, each
// a magnitude with its hemisphere, give the tile name; a negative value typed in flips the
// hemisphere instead; the tile name may also be typed over.
#pragma once

#include <filesystem>
#include <string>

namespace sylva {

class OpenByCoordinatesForm {
  public:
    // Starts on the north-west corner of the open tile (0, 0 without one) and the textures
    // folder of the settings.
    OpenByCoordinatesForm(const std::filesystem::path& openBitmap, std::string texturesFolder);

    std::string folder;
    bool scanSubfolders = false;

    const std::string& latitudeText() const { return latitudeText_; }
    const std::string& longitudeText() const { return longitudeText_; }
    bool south() const { return south_; }
    bool west() const { return west_; }
    const std::string& tileName() const { return tileName_; }

    // Each change recomputes the tile name. A text that is no coordinate leaves the tile name as
    // it was; a negative one is shown as its magnitude with the other hemisphere.
    void setLatitudeText(std::string text);
    void setLongitudeText(std::string text);
    void setSouth(bool south);
    void setWest(bool west);
    void setTileName(std::string name) { tileName_ = std::move(name); }
    // The position from the simulator, signed.
    void setPosition(double latitude, double longitude);

    // The bitmap a plain open looks for: folder + "/" + tile name + ".bmp".
    std::filesystem::path directBitmap() const;
    // The file name a search looks for.
    std::string searchTarget() const { return tileName_ + ".bmp"; }

  private:
    void recompute();
    static void fold(std::string& text, bool& negativeHemisphere);

    std::string latitudeText_;
    std::string longitudeText_;
    bool south_ = false;
    bool west_ = false;
    std::string tileName_;
};

} // namespace sylva

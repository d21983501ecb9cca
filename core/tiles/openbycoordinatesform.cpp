// The Open by Coordinates values.
#include "core/tiles/openbycoordinatesform.h"

#include "core/tiles/coordinatetext.h"
#include "core/tiles/tilename.h"

namespace sylva {

OpenByCoordinatesForm::OpenByCoordinatesForm(const std::filesystem::path& openBitmap,
                                             std::string texturesFolder)
    : folder(std::move(texturesFolder)) {
    TileCorner corner;
    if (!openBitmap.empty())
        corner = tileNorthWest(openBitmap.filename().string());
    // A name that gives no corner falls back to the default one, so nothing half filled reaches
    // setPosition.
    if (!corner.ok)
        corner = TileCorner{};
    setPosition(corner.north, corner.west);
}

void OpenByCoordinatesForm::fold(std::string& text, bool& negativeHemisphere) {
    std::optional<double> value = parseCoordinate(text);
    // The hemisphere is toggled, not set: "-47 30" typed while north is chosen becomes "47.5"
    // south, but typed while south is chosen it becomes "47.5" north. Text that does not parse
    // stays as typed.
    if (value && *value < 0.0) {
        text = formatDegrees(-*value);
        negativeHemisphere = !negativeHemisphere;
    }
}

void OpenByCoordinatesForm::setLatitudeText(std::string text) {
    latitudeText_ = std::move(text);
    // Folding comes first, so recompute reads a magnitude and the updated hemisphere.
    fold(latitudeText_, south_);
    recompute();
}

void OpenByCoordinatesForm::setLongitudeText(std::string text) {
    longitudeText_ = std::move(text);
    fold(longitudeText_, west_);
    recompute();
}

void OpenByCoordinatesForm::setSouth(bool south) {
    south_ = south;
    // This also replaces a tile name that was typed over, as long as both texts are valid.
    recompute();
}

void OpenByCoordinatesForm::setWest(bool west) {
    west_ = west;
    recompute();
}

void OpenByCoordinatesForm::setPosition(double latitude, double longitude) {
    HemisphereValue lat = splitHemisphere(latitude);
    HemisphereValue lon = splitHemisphere(longitude);
    // The hemisphere is overwritten here, unlike in fold, because the incoming value carries its
    // own sign.
    latitudeText_ = formatDegrees(lat.magnitude);
    south_ = lat.negative;
    longitudeText_ = formatDegrees(lon.magnitude);
    west_ = lon.negative;
    recompute();
}

void OpenByCoordinatesForm::recompute() {
    std::optional<double> latitude = parseCoordinate(latitudeText_);
    std::optional<double> longitude = parseCoordinate(longitudeText_);
    // Beyond the poles or the antimeridian there is no tile to name.
    if (!latitude || !longitude || *latitude > 90.0 || *longitude > 180.0)
        return;
    // The sign is put back from the hemisphere, so "47.5" with south gives -47.5. The upper limits
    // above are enough because the stored texts hold magnitudes.
    tileName_ = tileNameAt(south_ ? -*latitude : *latitude, west_ ? -*longitude : *longitude);
}

std::filesystem::path OpenByCoordinatesForm::directBitmap() const {
    return std::filesystem::path(folder) / (tileName_ + ".bmp");
}

} // namespace sylva

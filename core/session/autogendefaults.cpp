/*
 * Converts the autogen parameters between the tile model's form and the settings' form, in both
 * directions. Each public function fills a newly built result through one shared template, so the
 * two directions cannot differ in the fields they carry. Texture names are the exception in type:
 * each function passes a lambda that turns text into a TextureName or back.
 */
#include "core/session/autogendefaults.h"

namespace sylva {

namespace {

// The fields both forms share, visited pairwise; the texture names differ in form.
template <class From, class To, class Texture> void copyFields(const From& from, To& to, Texture texture) {
    // A field missing from this list would silently keep its default value in both directions.
    to.houseDensity1to2 = from.houseDensity1to2;
    to.houseDensity3to5 = from.houseDensity3to5;
    to.houseDensity6to8 = from.houseDensity6to8;
    to.houseDensity9to12 = from.houseDensity9to12;
    to.vegetationType1 = from.vegetationType1;
    to.vegetationType2 = from.vegetationType2;
    to.relativeDensity = from.relativeDensity;
    to.overallDensity = from.overallDensity;
    to.type1MinHeight = from.type1MinHeight;
    to.type1MaxHeight = from.type1MaxHeight;
    to.type2MinHeight = from.type2MinHeight;
    to.type2MaxHeight = from.type2MaxHeight;
    texture(from.houseTexture, to.houseTexture);
    texture(from.rowHouseTexture, to.rowHouseTexture);
}

} // namespace

AutogenParameters autogenParametersFrom(const AutogenSettings& stored) {
    AutogenParameters parameters;
    copyFields(stored, parameters, [](const std::string& text, TextureName& name) { name.set(text); });
    return parameters;
}

AutogenSettings autogenSettingsFrom(const AutogenParameters& parameters) {
    AutogenSettings stored;
    copyFields(parameters, stored,
               [](const TextureName& name, std::string& text) { text = name.settingValue(); });
    return stored;
}

} // namespace sylva

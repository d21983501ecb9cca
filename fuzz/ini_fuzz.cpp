// Feeds arbitrary bytes to the Sylva.ini reader and exercises the store it builds.
#include "core/settings/inifile.h"
#include "core/settings/placemarks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

// Reads each listed key as both integer and float whatever its text, then round-trips the store
// through placemarks and bytes; no result is compared, so only a crash, hang or sanitizer report
// fails an input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sylva::IniFile ini;
    ini.readBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const sylva::IniSection& section : ini.sections())
        for (const std::string& key : section.keys()) {
            std::ignore = ini.getInt(section.name(), key);
            ini.readFloat(section.name(), key, 1.0f);
        }
    sylva::PlacemarkList placemarks;
    placemarks.read(ini);
    // Writes into the same store before it is serialised, so the second parse also covers what the
    // placemark list produced.
    placemarks.write(ini);
    sylva::IniFile reread;
    reread.readBytes(ini.toBytes());
    return 0;
}

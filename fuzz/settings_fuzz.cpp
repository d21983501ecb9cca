// A hand-edited Sylva.ini through the loading of every setting (numbers far out of range, the
// sealed password, library lists, placemarks) and the saving back: neither may crash, hang or
// allocate without bound, and what was saved loads again to the same file (but for the password,
// sealed anew by every save).
#include "core/settings/inifile.h"
#include "core/settings/placemarks.h"
#include "core/settings/settingsfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, in memory where the system has such a folder, with its own key
// for the password.
const sylva::SettingsEnvironment& environment() {
    static const sylva::SettingsEnvironment instance = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "sylva-settings-fuzz-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            std::abort();
        return sylva::SettingsEnvironment{name, "/fs9", fs::path(name) / "secret.key"};
    }();
    return instance;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every save seals the password afresh, with a new nonce: its value is left out of the comparison.
std::string withoutSealedPassword(std::string text) {
    constexpr std::string_view key = "\nPass=sealed:";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        text.erase(at + key.size(), text.find('\n', at + 1) - at - key.size());
    return text;
}

std::string loadedAndSaved(const sylva::SettingsEnvironment& where) {
    sylva::IniFile ini;
    sylva::Settings settings;
    sylva::AutogenSettings autogen;
    sylva::PlacemarkList placemarks;
    sylva::loadSettings(ini, settings, autogen, placemarks, where);
    if (!sylva::saveSettings(ini, settings, autogen, placemarks, where))
        std::abort();
    return withoutSealedPassword(readAll(sylva::settingsFilePath(where)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const sylva::SettingsEnvironment& where = environment();
    std::ofstream(sylva::settingsFilePath(where), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string first = loadedAndSaved(where);
    if (loadedAndSaved(where) != first)
        std::abort();
    return 0;
}

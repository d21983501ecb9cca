// Where the XML objects files of a folder of tiles live: the folder named by XMLObjects.Location
// beside the tiles' folder. One rule for the editor, the batch, the compilation and Netsync, so
// that all of them read and write the same files.
#pragma once

#include <filesystem>
#include <string_view>

namespace sylva {

// `<tileFolder>/../<location>`. Only for the default location "Texture", and only where no such
// folder exists beside the tiles' folder, the tiles' folder itself: a tile set kept outside the
// simulator's layout (a copy of the demo, a download unpacked anywhere) keeps its XML objects
// beside its tiles, while a set in the simulator's layout uses the folder it always did.
std::filesystem::path xmlObjectsFolder(const std::filesystem::path& tileFolder, std::string_view location);

} // namespace sylva

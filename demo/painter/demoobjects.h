// The demo tile's own objects, so that it shows every kind: a house or row house on each clear
// roof of its villages, library objects in some gardens, and XML objects from the demo libraries.
#pragma once

#include <string>

namespace sylva::demo {

// The tile's .agn file, for the tile whose north-west pixel lies at (left, top) of the landscape.
// It holds no vegetation: forest detection adds that.
std::string demoAgnBytes(int left, int top, int tileSide);
// The tile's XML objects file; `tileName` gives their latitudes and longitudes.
std::string demoXmlObjectsText(const std::string& tileName);

} // namespace sylva::demo

// Where GDAL and PROJ find their data files (the drivers' configuration, the coordinate system
// database). Debian's packages put them where the libraries look by themselves; the Windows
// package carries them in share\gdal and share\proj beside sylva.exe.
#pragma once

namespace sylva {

// Points GDAL and PROJ at the data Sylva ships with, unless the user has named other folders
// (GDAL_DATA, PROJ_DATA). Called once, before the drivers are registered.
void locateGdalData();

} // namespace sylva

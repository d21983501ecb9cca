// The usage text of the batch command line, shown by "-help", "-h" and "-?".
#pragma once

#include <string_view>

namespace sylva {

inline constexpr std::string_view usageText =
    " \nUsage: \n    Sylva <Command [Parameter]> .. \n \nCommands: \n"
    "    -open <filename>\t\tOpen the file and reads all data \n"
    "    -merge <fileneme>\tMerges the objects from the file with the currently open one \n"
    "    -save\t\t\tSaves all data back to the disk \n"
    "    -autoveg\t\tDetects forests and generates vegettion areas \n"
    "    -optimise\t\tSplits larger veg areas into smallers ones to increase density \n"
    "    -deleteVegs\t\tDeletes all vegetation areas \n"
    "    -deleteHouses\t\tDeletes all houses \n"
    "    -deleteRowHouses\tDeletes all row houses \n"
    "    -deleteLibObjects\tDeletes all library objects \n"
    "    -compileXML <dir>\tCompiles all xml file in the given directory\n \n"
    "Examples: \n    To auto generate vegetation areas: \n"
    "        Sylva -open 00332111232su.bmp -autoveg -save \n\t\t\t\n"
    "    The same on tiles that already have some vegetation \n"
    "        Sylva -open 00332111232su.bmp -deleteVegs -autoveg -save \n\t\t\t";

// The commands added since, listed after the usage text, which stays as it always was.
inline constexpr std::string_view moreCommandsText =
    "More commands: \n"
    "    -render <file.png>\tPaints the tile and its neighbours into a picture \n"
    "    -netsync\t\tSynchronises the NetSync folder with the server \n"
    "    -importVector <file>\tAdds forests and houses from map data (OpenStreetMap, shapefile, GeoJSON, "
    "GeoPackage, KML) \n"
    "    -exportGeoJSON <file>\tWrites every object as a polygon in WGS 84 to a GeoJSON file \n"
    "    -forEach <dir>\t\tRuns the commands after it on every tile bitmap of the directory \n"
    "    -jobs <n>\t\tWorks on n tiles at once (default: one per core) \n"
    "    -shard <k>/<n>\t\tTakes every n-th tile of the directory, starting at the k-th (from 0) \n"
    " \nExamples: \n"
    "    The same on every tile of a directory, four at once: \n"
    "        Sylva -forEach tiles -jobs 4 -deleteVegs -autoveg -save \n";

} // namespace sylva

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

// The examples after the list of the commands added since, which "-help" prints after the usage
// text; the usage text stays as it always was.
inline constexpr std::string_view moreExamplesText =
    " \nExamples: \n"
    "    The same on every tile of a directory, four at once: \n"
    "        Sylva -forEach tiles -jobs 4 -deleteVegs -autoveg -save \n";

} // namespace sylva

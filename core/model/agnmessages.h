// The texts Sylva shows about a tile's .agn file.
#pragma once

#include <string_view>

namespace sylva::agnmessages {

// Followed by the system's description of the error.
inline constexpr std::string_view couldNotOpen = "Could not open file!\n";
// The file, then the system's reason.
inline constexpr std::string_view mergeUnreadable = "Could not read the objects to merge from\n%s\n%s";

// Unlike the other end-of-file texts, this one promises nothing to work with, only that everything
// seems lost. It takes no arguments, so it can be shown as it stands, unlike mergeUnreadable.
inline constexpr std::string_view fileHeader = "Reached end of file while trying to read file header!\nMost "
                                               "likely the file is corrupted. No data has been "
                                               "read yet, so it seems everything is lost :-(";
// The promise of usable data relies on the reader handing back the records read before the
// problem.
inline constexpr std::string_view houseData = "Reached end of file while trying to read house data!\nMost "
                                              "likely the file is corrupted. I will stop here and "
                                              "let you work with whatever data could be read so far";
// Veg areas have this one text, while row houses and library objects each have one for the header
// and one for the data. Adjacent literals join with nothing between them, so the space that ends a
// piece must stay.
inline constexpr std::string_view vegAreaHeaders =
    "Reached end of file while trying to read veg area headers!\nMost likely the file is corrupted. I will "
    "stop "
    "here and let you work with whatever data could be read so far";
inline constexpr std::string_view rowHousesHeader =
    "Reached end of file while trying to read row houses header!\nMost likely the file is corrupted. I will "
    "stop "
    "here and let you work with whatever data could be read so far";
inline constexpr std::string_view rowHouseData = "Reached end of file while trying to read row house "
                                                 "data!\nMost likely the file is corrupted. I will stop here "
                                                 "and let you work with whatever data could be read so far";
inline constexpr std::string_view libObjectHeader =
    "Reached end of file while trying to read lib object header!\nMost likely the file is corrupted. I will "
    "stop "
    "here and let you work with whatever data could be read so far";
inline constexpr std::string_view libObjectData =
    "Reached end of file while trying to read lib object data!\nMost likely the file is corrupted. I will "
    "stop here "
    "and let you work with whatever data could be read so far";
// The 1000 is typed out by hand and must follow agnMaxLibraryGroups when that changes. The limit
// counts groups, one per GUID: 1500 objects sharing 3 GUIDs make 3 groups and stay far below it.
inline constexpr std::string_view tooManyLibGroups =
    "There seems to be way too many (more than 1000) lib objects on this tile.\nMost likely this file is "
    "corrupt or "
    "there's a bug in the program. Please let me know when you encounter this and send along the "
    "c:\\Sylva_Debug.txt file!";

} // namespace sylva::agnmessages

// The interactive start of Sylva: the Qt application and its main window.
#pragma once

#include <string>

namespace sylva {

// Runs the editor until its window closes; returns the process exit status. It opens the tile of
// `chosenFile` (a bitmap, or an .agn file for the bitmap beside it) when one is given, as a file
// manager passes it, and otherwise the tile it finds in the working folder.
int runEditor(int argc, char** argv, const std::string& chosenFile = {});

} // namespace sylva

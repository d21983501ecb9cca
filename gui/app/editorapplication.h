// The interactive start of Sylva: the Qt application and its main window.
#pragma once

namespace sylva {

// Runs the editor until its window closes; returns the process exit status.
int runEditor(int argc, char** argv);

} // namespace sylva

// Sylva's entry point: any argument runs the batch command line, none starts the editor.
#include "core/app/batchcommandline.h"

#ifdef SYLVA_WITH_GUI
#include "gui/app/editorapplication.h"
#endif

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
#ifdef SYLVA_WITH_GUI
        return sylva::runEditor(argc, argv);
#else
        // A build without the editor can only explain its command line.
        arguments.push_back("-help");
#endif
    }
    return sylva::runBatchCommandLine(arguments);
}

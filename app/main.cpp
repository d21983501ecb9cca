// Sylva's entry point: any argument runs the batch command line, none starts the editor.
#include "core/app/batchcommandline.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return sylva::runBatchCommandLine(arguments);
}

// Sylva's entry point: any argument runs the batch command line, none starts the editor.
#include "core/app/batchcommandline.h"
#include "core/platform/processstart.h"

#ifdef SYLVA_WITH_GUI
#include "gui/app/editorapplication.h"
#include "gui/view/tilepicture.h"
#endif

#include <string>
#include <vector>

namespace {

sylva::TileRenderer tileRenderer() {
#ifdef SYLVA_WITH_GUI
    return
        [](const sylva::TileDocument& document, const std::string& picturePath, sylva::Messages& messages) {
            return sylva::writeTilePicture(sylva::TilePictureInput{&document, true}, picturePath, messages);
        };
#else
    return {};
#endif
}

sylva::RenderingScope threadedRendering() {
#ifdef SYLVA_WITH_GUI
    return sylva::pictureApplication;
#else
    return {};
#endif
}

} // namespace

int main(int argc, char** argv) {
    sylva::prepareProcess();
    std::vector<std::string> arguments = sylva::commandLineArguments(argc, argv);
    if (arguments.empty()) {
#ifdef SYLVA_WITH_GUI
        sylva::releaseOwnConsole();
        return sylva::runEditor(argc, argv);
#else
        // A build without the editor can only explain its command line.
        arguments.push_back("-help");
#endif
    }
    return sylva::runBatchCommandLine(arguments, tileRenderer(), threadedRendering());
}

// Sylva's entry point: any argument runs the batch command line, none starts the editor.
#include "core/app/batchcommandline.h"
#include "core/platform/messages.h"
#include "core/platform/processstart.h"

#ifdef SYLVA_WITH_GUI
#include "app/editormodule.h"
#endif

#include <filesystem>
#include <string>
#include <vector>

namespace {

#ifdef SYLVA_WITH_GUI
sylva::TileRenderer tileRenderer() {
    return
        [](const sylva::TileDocument& document, const std::string& picturePath, sylva::Messages& messages) {
            std::string unavailable;
            const sylva::EditorModule* editor = sylva::loadEditorModule(unavailable);
            if (editor == nullptr) {
                messages.show(unavailable);
                return sylva::RenderStatus::failure(sylva::RenderProblem::NoPainter);
            }
            return editor->writeTilePicture(document, picturePath, messages);
        };
}

// Only a run that paints asks for this, so only such a run loads the module here.
sylva::RenderingScope threadedRendering() {
    return []() -> std::shared_ptr<void> {
        std::string unavailable;
        const sylva::EditorModule* editor = sylva::loadEditorModule(unavailable);
        return editor != nullptr ? editor->pictureApplication() : nullptr;
    };
}

// One argument that is no command word but a file is the tile a file manager opens in the editor.
bool namesATileToEdit(const std::vector<std::string>& arguments) {
    std::error_code error;
    return arguments.size() == 1 && !arguments.front().starts_with('-') &&
           std::filesystem::is_regular_file(arguments.front(), error);
}

int runEditor(int argc, char** argv, const std::string& chosenFile) {
    std::string unavailable;
    const sylva::EditorModule* editor = sylva::loadEditorModule(unavailable);
    if (editor == nullptr) {
        sylva::StandardErrorMessages().show(unavailable);
        return 1;
    }
    sylva::releaseOwnConsole();
    return editor->runEditor(argc, argv, chosenFile);
}
#endif

} // namespace

int main(int argc, char** argv) {
    sylva::prepareProcess();
    std::vector<std::string> arguments = sylva::commandLineArguments(argc, argv);
#ifdef SYLVA_WITH_GUI
    if (namesATileToEdit(arguments))
        return runEditor(argc, argv, std::filesystem::absolute(arguments.front()).string());
    if (arguments.empty())
        return runEditor(argc, argv, {});
    return sylva::runBatchCommandLine(arguments, tileRenderer(), threadedRendering());
#else
    // A build without the editor can only explain its command line when given none.
    if (arguments.empty())
        arguments.push_back("-help");
    return sylva::runBatchCommandLine(arguments, {}, {});
#endif
}

// The entry point of sylva-editor.so, looked up by name when the module is loaded.
#include "app/editormodule.h"
#include "gui/app/editorapplication.h"
#include "gui/view/tilepicture.h"

namespace {

// Forwards the module's virtual calls to the sylva functions on the Qt side and holds no state
// itself; sylva_editor_module, looked up by name, hands out its address.
class QtEditorModule final : public sylva::EditorModule {
  public:
    int runEditor(int argc, char** argv, const std::string& chosenFile) const override {
        return sylva::runEditor(argc, argv, chosenFile);
    }
    sylva::RenderStatus writeTilePicture(const sylva::TileDocument& document, const std::string& picturePath,
                                         sylva::Messages& messages) const override {
        return sylva::writeTilePicture(sylva::TilePictureInput{&document, true}, picturePath, messages);
    }
    std::shared_ptr<void> pictureApplication() const override { return sylva::pictureApplication(); }
};

} // namespace

extern "C" const sylva::EditorModule* sylva_editor_module() {
    // One object serves every call, so the returned pointer stays valid and callers never own it.
    static const QtEditorModule module;
    return &module;
}

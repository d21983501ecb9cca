// The editor and the painter of "-render" live in a module of their own, `sylva-editor.so`, with
// Qt and the libraries behind it, loaded when the editor starts or the first picture is painted
// (see core/platform/moduleloader.h for where it is looked for): a batch run that paints nothing
// never loads them, and starts in a few milliseconds instead of the time the dynamic loader needs
// to bind Qt. The executable reaches the module only through this interface.
#pragma once

#include "core/app/tilerenderer.h"
#include "core/platform/messages.h"
#include "core/platform/moduleloader.h"

#include <memory>
#include <string>
#include <string_view>

namespace sylva {

class EditorModule {
  public:
    // See gui/app/editorapplication.h.
    virtual int runEditor(int argc, char** argv, const std::string& chosenFile) const = 0;
    // See gui/view/tilepicture.h: the tile with its neighbours and ID tags.
    virtual RenderStatus writeTilePicture(const TileDocument& document, const std::string& picturePath,
                                          Messages& messages) const = 0;
    virtual std::shared_ptr<void> pictureApplication() const = 0;

  protected:
    ~EditorModule() = default;
};

inline constexpr std::string_view editorModuleFile = "sylva-editor.so";

// Loads the module on its first use; null with the message to show when it cannot be loaded.
inline const EditorModule* loadEditorModule(std::string& message) {
    using Entry = const EditorModule* (*)();
    std::string reason;
    void* entry = moduleSymbol(editorModuleFile, "sylva_editor_module", reason);
    if (entry == nullptr) {
        message = formatMessage("Sylva could not load its editor module:\n%s", {reason});
        return nullptr;
    }
    return reinterpret_cast<Entry>(entry)();
}

} // namespace sylva

// The module's entry point: the one interface it implements.
extern "C" const sylva::EditorModule* sylva_editor_module();

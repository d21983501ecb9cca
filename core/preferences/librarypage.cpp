// Reading the libraries again after the library page's OK.
#include "core/preferences/librarypage.h"

namespace sylva {

void LibraryPage::apply() {
    document_.editableSession().settings.libObjectsXmlFile = path;
    // Reading the autogen library replaces the whole class list, so the added libraries and the
    // open tile's custom library are read after it again, as at start-up; otherwise they would
    // vanish from the choosers. A library that cannot be opened leaves the list as it was.
    if (document_.editableSession().libraries.readAutogenLibrary(path, document_.messages())) {
        for (const std::string& library : document_.session().settings.xmlLibraries) {
            static_cast<void>(
                document_.editableSession().libraries.addObjectLibrary(library, document_.messages()));
        }
        if (!xmlFolder_.empty()) {
            document_.editableSession().libraries.refreshCustomLibrary(xmlFolder_);
        }
    }
    document_.preview(DocumentChange::Objects, [this](AutogenTile& tile) {
        document_.session().libraries.nameLibraryObjects(tile.libObjects);
    });
}

} // namespace sylva

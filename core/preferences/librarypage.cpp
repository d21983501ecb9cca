// Reading the libraries again after the library page's OK.
#include "core/preferences/librarypage.h"

namespace sylva {

void LibraryPage::apply() {
    tile_.settings.libObjectsXmlFile = path;
    // Reading the autogen library replaces the whole class list, so the added libraries and the
    // open tile's custom library are read after it again, as at start-up; otherwise they would
    // vanish from the choosers. A library that cannot be opened leaves the list as it was.
    if (tile_.libraries.readAutogenLibrary(path, tile_.messages()) == 0) {
        for (const std::string& library : tile_.settings.xmlLibraries) {
            tile_.libraries.readObjectLibrary(library);
        }
        if (!xmlFolder_.empty()) {
            tile_.libraries.refreshCustomLibrary(xmlFolder_);
        }
    }
    tile_.libraries.nameLibraryObjects(tile_.libObjects);
}

} // namespace sylva

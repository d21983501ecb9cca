// Reading the libraries again after the library page's OK.
#include "core/preferences/librarypage.h"

namespace sylva {

void LibraryPage::apply() {
    target_.settings().libObjectsXmlFile = path;
    // Reading the autogen library replaces the whole class list, so the added libraries and the
    // open tile's custom library are read after it again, as at start-up; otherwise they would
    // vanish from the choosers. A library that cannot be opened leaves the list as it was.
    if (target_.libraries().readAutogenLibrary(path, target_.messages()) == 0) {
        for (const std::string& library : target_.settings().xmlLibraries) {
            target_.libraries().readObjectLibrary(library);
        }
        if (!xmlFolder_.empty()) {
            target_.libraries().refreshCustomLibrary(xmlFolder_);
        }
    }
    target_.libraries().nameLibraryObjects(target_.tile().libObjects);
}

} // namespace sylva

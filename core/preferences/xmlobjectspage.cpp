// The XML objects page's values.
#include "core/preferences/xmlobjectspage.h"

namespace sylva {

int XmlObjectsPage::lodIndexFor(int lod) {
    return lod >= 0 && lod <= highestLod ? highestLod - lod : -1;
}

void XmlObjectsPage::open() {
    const XmlObjectSettings& s = document_.session().settings.xmlObjects;
    bglcomp = s.bglcomp;
    lodIndex = lodIndexFor(s.lod);
    location = s.location;
    deleteTemp = s.deleteTemp;
    deleteBgls = s.deleteBgls;
}

void XmlObjectsPage::apply() {
    XmlObjectSettings& s = document_.editableSession().settings.xmlObjects;
    s.bglcomp = bglcomp;
    // A level the list does not offer stays as it was.
    if (lodIndex >= 0 && lodIndex <= highestLod) {
        s.lod = highestLod - lodIndex;
    }
    s.location = location;
    s.deleteTemp = deleteTemp;
    s.deleteBgls = deleteBgls;
}

} // namespace sylva

// A page's partner notification goes through its sheet.
#include "core/preferences/preferencepage.h"

#include "core/preferences/preferencesheet.h"

namespace sylva {

void PreferencePage::notifyPartner() {
    if (sheet_ != nullptr) {
        sheet_->querySiblings(SiblingQuery::PartnerUpdate, this);
    }
}

} // namespace sylva

// One page of a preferences sheet: it takes its values from the tile when it is first shown,
// stores them on the sheet's OK and may answer the partner page whose values it previews.
#pragma once

#include <string>

namespace sylva {

class PreferenceSheet;

// The sibling query a page or the sheet sends to every page that has been shown.
enum class SiblingQuery {
    Apply = 0,         // OK: store the values
    PartnerUpdate = 1, // the sender's values changed; only its partner answers
};

class PreferencePage {
  public:
    virtual ~PreferencePage() = default;

    // The tab caption.
    virtual std::string title() const = 0;
    // Takes the values from the tile; with a preview, saves the lists and runs it once.
    virtual void open() {}
    // Code 0: stores the values in the document's settings.
    virtual void apply() {}
    // Code 1: answers when the sender is this page's partner; returns whether it answered.
    virtual bool answerPartner(const PreferencePage& sender) {
        (void)sender;
        return false;
    }
    // OK of the sheet, before any page applies: a preview still waiting to run runs now.
    virtual void finishPreview() {}
    // Cancel of the sheet: a page with a preview puts the lists back.
    virtual void cancel() {}

    bool isShown() const { return shown_; }
    // Opens the page the first time it is shown; later showings keep its values.
    void show() {
        if (!shown_) {
            shown_ = true;
            open();
        }
    }

    void setSheet(PreferenceSheet* sheet) { sheet_ = sheet; }

  protected:
    // Sends code 1 with this page to the other shown pages of the sheet.
    void notifyPartner();

  private:
    PreferenceSheet* sheet_ = nullptr;
    bool shown_ = false;
};

} // namespace sylva

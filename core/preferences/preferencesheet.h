// The sheet every settings dialog is: its pages in order, the sibling query between them and the
// OK and Cancel paths. The widgets only show the pages and pass the buttons on.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"

#include <memory>
#include <string>
#include <vector>

namespace sylva {

class PreferenceSheet {
  public:
    static constexpr const char* caption = "Preferences";

    explicit PreferenceSheet(TileDocument& document) : document_(document) {}

    PreferencePage& add(std::unique_ptr<PreferencePage> page);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    PreferencePage& page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }

    // Code 0 reaches every page that has been shown; code 1 only the sender's partner among
    // them. The sheet itself sends code 0 without a sender.
    void querySiblings(SiblingQuery code, const PreferencePage* sender);
    // OK: every shown page stores its values, the settings are saved, and a tile that belongs to
    // a file counts as changed, since its parameters travel in the .agn.
    void accept();
    // Cancel: pages with a preview put the lists back; nothing is stored.
    void reject();

    TileDocument& document() { return document_; }

  private:
    TileDocument& document_;
    std::vector<std::unique_ptr<PreferencePage>> pages_;
};

} // namespace sylva

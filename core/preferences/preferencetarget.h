// What the preference pages edit: the tile's objects and autogen parameters, the settings and
// the object libraries, and how the settings are kept once a sheet is confirmed.
#pragma once

#include "core/library/objectlibrary.h"
#include "core/model/autogentile.h"
#include "core/platform/messages.h"
#include "core/settings/settings.h"

namespace sylva {

class PreferenceTarget {
  public:
    virtual ~PreferenceTarget() = default;

    // The objects the previews change and the autogen parameters of the tile's .agn.
    virtual AutogenTile& tile() = 0;
    virtual Settings& settings() = 0;
    virtual ObjectLibrary& libraries() = 0;
    virtual Messages& messages() = 0;

    // Writes every setting to Sylva.ini.
    virtual void saveSettings() = 0;
    // A tile that was read from or written to a file.
    virtual bool hasFile() const = 0;
    virtual void markModified() = 0;
};

// The pages over a tile model that holds its own settings and libraries.
class TilePreferenceTarget final : public PreferenceTarget {
  public:
    explicit TilePreferenceTarget(AutogenTile& tile) : tile_(tile) {}

    AutogenTile& tile() override { return tile_; }
    Settings& settings() override { return tile_.settings; }
    ObjectLibrary& libraries() override { return tile_.libraries; }
    Messages& messages() override { return tile_.messages(); }
    void saveSettings() override { tile_.saveSettings(); }
    bool hasFile() const override { return tile_.hasFile; }
    void markModified() override { tile_.modified = true; }

  private:
    AutogenTile& tile_;
};

} // namespace sylva

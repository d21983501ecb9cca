// The Randomiser: per object kind, shuffle, delete to the simulator's limits, and move and
// resize the vegetation areas at random. OK runs the whole sequence on the tile.
#pragma once

#include "core/model/autogentile.h"
#include "core/tools/randomiser.h"
#include "gui/settings/pagecontrols.h"

#include <QDialog>

namespace sylva {

class RandomiserDialog final : public QDialog {
    Q_OBJECT
  public:
    RandomiserDialog(AutogenTile& tile, Messages& messages, QWidget* parent = nullptr);

    const RandomiserChoices& choices() const { return choices_; }
    void accept() override;

  private:
    AutogenTile& tile_;
    RandomiserChoices choices_;
    PageControls controls_;
};

} // namespace sylva

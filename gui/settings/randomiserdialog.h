// The Randomiser: per object kind, shuffle, delete to the simulator's limits, and move and
// resize the vegetation areas at random. OK runs the whole sequence on the tile as one edit;
// Cancel leaves the tile and its history alone.
#pragma once

#include "core/document/tiledocument.h"
#include "core/tools/randomiser.h"
#include "gui/settings/pagecontrols.h"

#include <QDialog>

namespace sylva {

class RandomiserDialog final : public QDialog {
    Q_OBJECT
  public:
    RandomiserDialog(TileDocument& document, Messages& messages, QWidget* parent = nullptr);

    const RandomiserChoices& choices() const { return choices_; }
    void accept() override;

  private:
    TileDocument& document_;
    RandomiserChoices choices_;
    PageControls controls_;
};

} // namespace sylva

// "Add Placemark": the name and the tile file of a placemark, for adding and for editing. A name
// cannot hold "|", which separates it from the tile where it is stored.
#pragma once

#include "core/settings/placemarks.h"

#include <QDialog>

class QLineEdit;

namespace sylva {

class AddPlacemarkDialog : public QDialog {
    Q_OBJECT
  public:
    AddPlacemarkDialog(const Placemark& proposed, QWidget* parent = nullptr);

    Placemark placemark() const;
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* tileEdit() const { return tile_; }

  private:
    QLineEdit* name_;
    QLineEdit* tile_;
};

} // namespace sylva

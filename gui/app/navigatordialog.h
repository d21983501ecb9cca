// The Navigator: a small modeless window with eight buttons that move to the neighbouring tiles.
#pragma once

#include <QDialog>

namespace sylva {

class NavigatorDialog : public QDialog {
    Q_OBJECT
  public:
    explicit NavigatorDialog(QWidget* parent = nullptr);

  signals:
    // A step to a neighbour: east and north each -1, 0 or +1.
    void goNeighbour(int east, int north);
};

} // namespace sylva

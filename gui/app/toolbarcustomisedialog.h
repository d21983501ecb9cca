// The toolbar customisation dialog: every one of the toolbar's entries, shown or hidden by a
// check box, applied on OK.
#pragma once

#include <QDialog>

class QListWidget;

namespace sylva {

class MainToolBar;

class ToolbarCustomiseDialog : public QDialog {
    Q_OBJECT
  public:
    ToolbarCustomiseDialog(MainToolBar& toolbar, QWidget* parent = nullptr);

    QListWidget* entries() const { return list_; }
    // Writes the check boxes to the toolbar.
    void apply();

  private:
    void resetToInitial();

    MainToolBar& toolbar_;
    QListWidget* list_;
};

} // namespace sylva

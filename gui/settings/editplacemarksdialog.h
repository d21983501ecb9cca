// "Edit Placemarks": the placemarks by name (sorted), with Add, Edit, Delete and Go to. It ends
// with `goToResult` after Go to or a double click, and with Accepted after Close.
#pragma once

#include "core/settings/placemarks.h"

#include <QDialog>
#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace sylva {

class EditPlacemarksDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int goToResult = 10;

    EditPlacemarksDialog(PlacemarkList& placemarks, std::string openTilePath, QWidget* parent = nullptr);

    // The placemark chosen by Go to.
    const Placemark& chosen() const { return chosen_; }

    QListWidget* names() const { return names_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* goToButton() const { return goTo_; }

    // Shows the Add Placemark dialog; nothing for Cancel. Tests put an answer of their own here.
    std::function<std::optional<Placemark>(const Placemark& proposed)> editPlacemark;

  private:
    void refill();
    QString selectedName() const;
    void onAdd();
    void onEdit();
    void onDelete();
    void onGoTo();

    PlacemarkList& placemarks_;
    std::string openTilePath_;
    Placemark chosen_;
    QListWidget* names_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* goTo_;
};

} // namespace sylva

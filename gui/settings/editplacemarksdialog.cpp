// Managing placemarks.
#include "gui/settings/editplacemarksdialog.h"

#include "gui/settings/addplacemarkdialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace sylva {

EditPlacemarksDialog::EditPlacemarksDialog(PlacemarkList& placemarks, std::string openTilePath,
                                           QWidget* parent)
    : QDialog(parent), placemarks_(placemarks), openTilePath_(std::move(openTilePath)),
      names_(new QListWidget(this)), add_(new QPushButton(QStringLiteral("Add"), this)),
      edit_(new QPushButton(QStringLiteral("Edit"), this)),
      delete_(new QPushButton(QStringLiteral("Delete"), this)),
      goTo_(new QPushButton(QStringLiteral("Go to"), this)) {
    setObjectName(QStringLiteral("editPlacemarksDialog"));
    setWindowTitle(QStringLiteral("Edit Placemarks"));
    editPlacemark = [this](const Placemark& proposed) -> std::optional<Placemark> {
        AddPlacemarkDialog dialog(proposed, this);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.placemark();
    };
    names_->setSortingEnabled(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add_, edit_, delete_, goTo_, close}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(names_, 1);
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, &EditPlacemarksDialog::onAdd);
    connect(edit_, &QPushButton::clicked, this, &EditPlacemarksDialog::onEdit);
    connect(delete_, &QPushButton::clicked, this, &EditPlacemarksDialog::onDelete);
    connect(goTo_, &QPushButton::clicked, this, &EditPlacemarksDialog::onGoTo);
    connect(names_, &QListWidget::itemDoubleClicked, this, &EditPlacemarksDialog::onGoTo);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refill();
    resize(420, 300);
}

void EditPlacemarksDialog::refill() {
    names_->clear();
    for (const Placemark& placemark : placemarks_.items()) {
        names_->addItem(QString::fromStdString(placemark.name));
    }
}

QString EditPlacemarksDialog::selectedName() const {
    const QListWidgetItem* item = names_->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

void EditPlacemarksDialog::onAdd() {
    const std::optional<Placemark> added =
        editPlacemark(Placemark{proposedPlacemarkName(openTilePath_), openTilePath_});
    if (added) {
        placemarks_.add(*added);
        refill();
    }
}

void EditPlacemarksDialog::onEdit() {
    const std::string name = selectedName().toStdString();
    if (name.empty()) {
        return;
    }
    const std::optional<Placemark> edited = editPlacemark(Placemark{name, placemarks_.tileNamed(name)});
    if (edited) {
        placemarks_.replaceNamed(name, *edited);
        refill();
    }
}

void EditPlacemarksDialog::onDelete() {
    const std::string name = selectedName().toStdString();
    if (!name.empty() && placemarks_.removeNamed(name)) {
        refill();
    }
}

void EditPlacemarksDialog::onGoTo() {
    const std::string name = selectedName().toStdString();
    if (name.empty()) {
        return;
    }
    chosen_ = {name, placemarks_.tileNamed(name)};
    done(goToResult);
}

} // namespace sylva

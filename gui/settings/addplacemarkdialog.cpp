// The placemark editor.
#include "gui/settings/addplacemarkdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace sylva {

// Edits the name and tile of a proposed placemark in two line edits. The proposal itself is not
// changed; the caller gets the edited values from placemark(), which reads the fields as they
// stand.
AddPlacemarkDialog::AddPlacemarkDialog(const Placemark& proposed, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(QString::fromStdString(proposed.name), this)),
      tile_(new QLineEdit(QString::fromStdString(proposed.tile), this)) {
    setObjectName(QStringLiteral("addPlacemarkDialog"));
    setWindowTitle(QStringLiteral("Add Placemark"));
    // The validator stops a bar from being typed, but its pattern also matches an empty text, and
    // it is set after the proposed name is already in the field. The check below therefore tests
    // for both.
    name_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), name_));
    tile_->setMinimumWidth(420);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Name:"), name_);
    layout->addRow(QStringLiteral("Tile:"), tile_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty name would end the stored list early; a bar in a pasted name is cut off there.
    const auto check = [this, ok = buttons->button(QDialogButtonBox::Ok)] {
        ok->setEnabled(!name_->text().isEmpty() && !name_->text().contains(QLatin1Char('|')));
    };
    connect(name_, &QLineEdit::textChanged, this, check);
    // The proposed name was set before the signal was connected, so one call by hand gives OK its
    // right state at the start.
    check();
}

Placemark AddPlacemarkDialog::placemark() const {
    return {name_->text().toStdString(), tile_->text().toStdString()};
}

} // namespace sylva

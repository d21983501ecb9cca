// The choice among copies of a tile.
#include "gui/tiles/multipletilesdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace sylva {

// Offers the same paths twice: in a combo box for the one copy to load and in a list for the
// copies to save to. It starts with the first path to load and every path selected for saving.
// After the dialog is accepted, the caller reads both answers through chosen and selected, which
// turn the displayed text back into paths.
MultipleTilesDialog::MultipleTilesDialog(const std::vector<std::filesystem::path>& paths, QWidget* parent)
    : QDialog(parent), load_(new QComboBox(this)), targets_(new QListWidget(this)) {
    setObjectName(QStringLiteral("multipleTilesDialog"));
    setWindowTitle(QStringLiteral("Multiple tiles found"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation =
        new QLabel(QStringLiteral("More than one tile of the same name has been found.\nPlease "
                                  "select which tile should be loaded and which tiles your "
                                  "changes should be saved to."),
                   this);
    layout->addWidget(explanation);
    layout->addWidget(new QLabel(QStringLiteral("Load and display:"), this));
    layout->addWidget(load_);
    layout->addWidget(
        new QLabel(QStringLiteral("Save changes to: (All selected files will be overwritten)"), this));
    layout->addWidget(targets_);
    // In this mode a click toggles one row and leaves the others as they are; it is set before
    // selectAll, which needs a mode that allows several rows.
    targets_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::filesystem::path& path : paths) {
        const QString text = QString::fromStdString(path.string());
        load_->addItem(text);
        targets_->addItem(text);
    }
    load_->setCurrentIndex(0);
    targets_->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 360);
}

std::filesystem::path MultipleTilesDialog::chosen() const {
    return load_->currentText().toStdString();
}

// Independent of the copy chosen for loading, which may be missing from the result. With no row
// selected the result is empty.
std::vector<std::filesystem::path> MultipleTilesDialog::selected() const {
    std::vector<std::filesystem::path> paths;
    // Walking the rows keeps list order, which selectedItems() does not promise.
    for (int i = 0; i < targets_->count(); ++i) {
        if (targets_->item(i)->isSelected()) {
            paths.emplace_back(targets_->item(i)->text().toStdString());
        }
    }
    return paths;
}

} // namespace sylva

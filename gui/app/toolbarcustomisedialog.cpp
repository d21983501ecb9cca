// Showing and hiding toolbar buttons.
#include "gui/app/toolbarcustomisedialog.h"

#include "gui/app/maintoolbar.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace sylva {

// Builds one checkable row for each toolbar entry, in the toolbar's order, so that a row number is
// also the toolbar's index. Ticks change only the list: OK runs apply(), which copies them to the
// toolbar, and then closes, while Cancel drops them. Reset puts the initial ticks into the list,
// and they too wait for OK. The toolbar is held by reference and must outlive the dialog.
ToolbarCustomiseDialog::ToolbarCustomiseDialog(MainToolBar& toolbar, QWidget* parent)
    : QDialog(parent), toolbar_(toolbar), list_(new QListWidget(this)) {
    setWindowTitle(tr("Customise Toolbar"));
    for (int i = 0; i < toolbar.buttonCount(); ++i) {
        auto* item = new QListWidgetItem(list_);
        if (toolbar.isSeparator(i)) {
            item->setText(tr("Separator"));
        } else {
            const QAction* action = toolbar.button(i)->defaultAction();
            item->setText(action->iconText());
            item->setIcon(action->icon());
        }
        // Selectable and editable are left out, so a row can be ticked but not selected or
        // renamed.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(toolbar.isButtonShown(i) ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The box emits neither accepted nor rejected for a Reset button, hence its own connection.
    connect(buttons->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &ToolbarCustomiseDialog::resetToInitial);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(320, 480);
}

void ToolbarCustomiseDialog::apply() {
    for (int i = 0; i < list_->count(); ++i) {
        toolbar_.setButtonShown(i, list_->item(i)->checkState() == Qt::Checked);
    }
}

void ToolbarCustomiseDialog::resetToInitial() {
    const auto initial = toolbarButtons();
    for (int i = 0; i < list_->count(); ++i) {
        // Indexed by row, so toolbarButtons() must have an entry for each row, in the same order.
        list_->item(i)->setCheckState(initial[static_cast<std::size_t>(i)].shownInitially ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }
}

} // namespace sylva

// The sheet's tabs and buttons.
#include "gui/settings/preferencesdialog.h"

#include <QDialogButtonBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sylva {

PreferencesDialog::PreferencesDialog(TileDocument& document, const PageEnvironment& environment,
                                     QWidget* parent)
    : QDialog(parent), sheet_(document), environment_(environment), tabs_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(QString::fromUtf8(PreferenceSheet::caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // A property sheet without an Apply button: OK stores, Cancel undoes the previews.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tabs_, &QTabWidget::currentChanged, this, &PreferencesDialog::openPage);
}

PreferencesDialog::~PreferencesDialog() {
    delete tabs_;
}

void PreferencesDialog::addPage(
    std::unique_ptr<PreferencePage> page,
    const std::function<PageWidget*(PreferencePage&, const PageEnvironment&)>& makeWidget) {
    PreferencePage& added = sheet_.add(std::move(page));
    PageWidget* widget = makeWidget(added, environment_);
    const QSignalBlocker block(tabs_);
    tabs_->addTab(widget, QString::fromStdString(added.title()));
}

PageWidget* PreferencesDialog::pageWidget(int index) const {
    return static_cast<PageWidget*>(tabs_->widget(index));
}

void PreferencesDialog::openPage(int index) {
    if (index < 0 || index >= sheet_.pageCount()) {
        return;
    }
    PreferencePage& page = sheet_.page(index);
    if (!page.isShown()) {
        page.show();
        pageWidget(index)->refresh();
    }
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    openPage(tabs_->currentIndex());
}

void PreferencesDialog::accept() {
    sheet_.accept();
    QDialog::accept();
}

void PreferencesDialog::reject() {
    sheet_.reject();
    QDialog::reject();
}

} // namespace sylva

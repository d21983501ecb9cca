// The sheet's tabs and buttons.
#include "gui/settings/preferencesdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sylva {

namespace {

// More tabs than this do not fit one row of a sheet a small screen still shows whole.
constexpr int mostTabs = 4;

} // namespace

PreferencesDialog::PreferencesDialog(TileDocument& document, const PageEnvironment& environment,
                                     QWidget* parent)
    : QDialog(parent), sheet_(document), environment_(environment), tabs_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(QString::fromUtf8(PreferenceSheet::caption));
    auto* layout = new QVBoxLayout(this);
    pagesRow_ = new QHBoxLayout;
    pagesRow_->addWidget(tabs_, 1);
    layout->addLayout(pagesRow_);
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

void PreferencesDialog::listPagesWhenMany() {
    if (pageList_ != nullptr || tabs_->count() <= mostTabs) {
        return;
    }
    pageList_ = new QListWidget(this);
    pageList_->setObjectName(QStringLiteral("pageList"));
    pageList_->setSpacing(2);
    for (int i = 0; i < tabs_->count(); ++i) {
        pageList_->addItem(tabs_->tabText(i));
    }
    pageList_->setCurrentRow(tabs_->currentIndex());
    pageList_->setFixedWidth(pageList_->sizeHintForColumn(0) + 2 * pageList_->frameWidth() + 12);
    tabs_->tabBar()->hide();
    tabs_->setDocumentMode(true);
    pagesRow_->insertWidget(0, pageList_);
    connect(pageList_, &QListWidget::currentRowChanged, tabs_, &QTabWidget::setCurrentIndex);
    connect(tabs_, &QTabWidget::currentChanged, pageList_,
            [this](int index) { pageList_->setCurrentRow(index); });
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    listPagesWhenMany();
    QDialog::showEvent(event);
    openPage(tabs_->currentIndex());
}

// A number a page refuses keeps the sheet open on that page, with the number's message shown.
void PreferencesDialog::accept() {
    for (int i = 0; i < tabs_->count(); ++i) {
        if (sheet_.page(i).isShown() && !pageWidget(i)->finishEditing()) {
            tabs_->setCurrentIndex(i);
            return;
        }
    }
    sheet_.accept();
    QDialog::accept();
}

void PreferencesDialog::reject() {
    sheet_.reject();
    QDialog::reject();
}

} // namespace sylva

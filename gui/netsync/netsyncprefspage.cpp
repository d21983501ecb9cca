// The Net Sync page.
#include "gui/netsync/netsyncprefspage.h"

#include "gui/widgets/selectfolderdialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sylva {

// Puts the net sync account fields on a page and runs that page in a modal sheet. The constructor
// copies the settings into line edits, and from then on changes live in the widgets alone. store()
// carries them back, and runNetSyncPreferences() calls it after OK, so Cancel leaves the caller's
// settings untouched.
NetSyncPrefsPage::NetSyncPrefsPage(const NetSyncSettings& settings, Messages& messages, QWidget* parent)
    : QWidget(parent), userName_(new QLineEdit(QString::fromStdString(settings.name), this)),
      password_(new QLineEdit(QString::fromStdString(settings.pass), this)),
      script_(new QLineEdit(QString::fromStdString(settings.script), this)),
      directory_(new QLineEdit(QString::fromStdString(settings.dir), this)),
      browse_(new QPushButton(QStringLiteral("..."), this)) {
    setObjectName(QStringLiteral("netSyncPrefsPage"));
    // The browse button looks this member up at each click, so a chooser put in later takes
    // effect. The default one holds messages by reference, which must therefore outlive the page.
    chooseFolder = [this, &messages](const QString& start) {
        return sylva::chooseFolder(messages, start, this);
    };
    // Masked, and not to be copied out of the field either.
    password_->setEchoMode(QLineEdit::Password);
    password_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* directoryRow = new QHBoxLayout;
    directoryRow->addWidget(directory_);
    directoryRow->addWidget(browse_);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("User Name:"), userName_);
    layout->addRow(QStringLiteral("Password:"), password_);
    layout->addRow(QStringLiteral("Server Script:"), script_);
    layout->addRow(QStringLiteral("Local Directory:"), directoryRow);
    connect(browse_, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseFolder(directory_->text());
        // An empty text means Cancel, and the directory already in the field stays.
        if (!chosen.isEmpty()) {
            directory_->setText(chosen);
        }
    });
}

void NetSyncPrefsPage::store(NetSyncSettings& settings) const {
    settings.name = userName_->text().toStdString();
    settings.pass = password_->text().toStdString();
    // The script alone is trimmed: " sync.php " is stored as "sync.php", while blanks in the other
    // three fields are kept as typed.
    settings.script = script_->text().trimmed().toStdString();
    settings.dir = directory_->text().toStdString();
}

bool runNetSyncPreferences(NetSyncSettings& settings, Messages& messages, QWidget* parent) {
    QDialog sheet(parent);
    sheet.setObjectName(QStringLiteral("netSyncPreferences"));
    sheet.setWindowTitle(QStringLiteral("Preferences"));
    auto* tabs = new QTabWidget(&sheet);
    auto* page = new NetSyncPrefsPage(settings, messages, tabs);
    tabs->addTab(page, QStringLiteral("Net Sync"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    if (sheet.exec() != QDialog::Accepted) {
        return false;
    }
    // exec() hides the sheet without destroying it, so the page and its texts can still be read
    // here.
    page->store(settings);
    return true;
}

} // namespace sylva

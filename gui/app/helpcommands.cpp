/*
 * Carries out the help commands: a modal table of shortcuts, the manual in the desktop's viewer
 * and an about box. The table is read from the command registry once, while the dialog is built,
 * so it shows the registry as it was at that moment. openManual reports its failures through
 * Messages and returns nothing, so a caller cannot tell whether the manual opened. showAbout only
 * displays the plain text that aboutText puts together.
 */
#include "gui/app/helpcommands.h"

#include "core/app/buildinfo.h"
#include "core/app/manuallocation.h"
#include "core/commands/shortcutlist.h"
#include "core/platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace sylva {

KeyboardShortcutsDialog::KeyboardShortcutsDialog(const CommandRegistry& commands, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("keyboardShortcuts"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    const std::vector<ShortcutRow> rows = shortcutList(commands);
    table_->setColumnCount(2);
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < table_->rowCount(); ++i) {
        const ShortcutRow& row = rows[static_cast<std::size_t>(i)];
        table_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(row.command)));
        table_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(row.keys)));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role in Qt, so it arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // Wide enough for both columns whole, so the list scrolls only up and down.
    const int tableWidth = table_->horizontalHeader()->length() +
                           table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
    const QMargins margins = layout->contentsMargins();
    // Never narrower than 420. With columns of 500, a scroll bar of 16, a frame of 2 and margins
    // of 22 in all, the width is 540; columns of 300 would give 340, so 420 is used.
    resize(std::max(420, tableWidth + margins.left() + margins.right()), 560);
}

void showKeyboardShortcuts(const CommandRegistry& commands, QWidget* parent) {
    KeyboardShortcutsDialog dialog(commands, parent);
    dialog.exec();
}

// Two failures are told apart: no manual was found, where the message names the place of the
// installed one, and a manual that the desktop would not open.
void openManual(Messages& messages) {
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::optional<std::filesystem::path> manual = manualPath(programFolder);
    if (!manual) {
        messages.show(formatMessage(manualNotFound, {installedManual(programFolder).string()}));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(manual->string())))) {
        messages.show(formatMessage(manualNotOpened, {manual->string()}));
    }
}

// The date and time are those of compiling this source file, so a build that leaves it alone keeps
// the old ones. qVersion gives the Qt loaded at run time.
QString aboutText() {
    QString text = QStringLiteral("Sylva %1\n\nBuilt on %2 %3\n\nLibraries:\nQt %4")
                       .arg(QString::fromUtf8(sylvaVersion()), QStringLiteral(__DATE__),
                            QStringLiteral(__TIME__), QString::fromUtf8(qVersion()));
    for (const LibraryVersion& library : coreLibraryVersions()) {
        text += QStringLiteral("\n%1 %2").arg(QString::fromStdString(library.name),
                                              QString::fromStdString(library.version));
    }
    return text;
}

// The box shows the window icon of its parent, the application's own.
void showAbout(QWidget* parent) {
    QMessageBox::about(parent, QStringLiteral("About Sylva"), aboutText());
}

} // namespace sylva

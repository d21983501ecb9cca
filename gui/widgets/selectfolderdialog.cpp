// The folder chooser over Qt's own (non-native) file dialog, so the folder edit and the check
// before closing work the same on every desktop.
#include "gui/widgets/selectfolderdialog.h"

#include "core/platform/folderchoice.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace sylva {

SelectFolderDialog::SelectFolderDialog(Messages& messages, bool showFiles, const QString& initialFolder,
                                       const QString& filter, QWidget* parent)
    : QFileDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("selectFolderDialog"));
    setOption(QFileDialog::DontUseNativeDialog, true);
    setWindowTitle(QStringLiteral("Select folder"));
    setAcceptMode(QFileDialog::AcceptOpen);
    if (showFiles) {
        setFileMode(QFileDialog::AnyFile);
        setNameFilter(filter.isEmpty() ? QStringLiteral("*.*") : filter);
    } else {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly, true);
    }
    setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    placeFolderEdit();
    if (!showFiles) {
        // Only folders are listed: a chooser of file types would offer nothing.
        for (const char* name : {"fileTypeCombo", "fileTypeLabel"}) {
            if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name))) {
                widget->hide();
            }
        }
    }
    if (!initialFolder.isEmpty() && QDir(initialFolder).exists()) {
        setDirectory(initialFolder);
    }
    const auto showFolder = [this](const QString& folder) {
        folderEdit_->setText(QDir::toNativeSeparators(folder));
    };
    connect(this, &QFileDialog::directoryEntered, this, showFolder);
    showFolder(initialFolder.isEmpty() ? directory().absolutePath() : initialFolder);
}

// The folder edit takes the place of the file-name field, which would rewrite whatever is typed
// into names of the list's entries.
void SelectFolderDialog::placeFolderEdit() {
    folderEdit_ = new QLineEdit(this);
    folderEdit_->setObjectName(QStringLiteral("folderEdit"));
    auto* label = new QLabel(QStringLiteral("Current Folder"), this);
    label->setBuddy(folderEdit_);
    auto* grid = qobject_cast<QGridLayout*>(layout());
    QWidget* fileName = findChild<QWidget*>(QStringLiteral("fileNameEdit"));
    QWidget* fileNameLabel = findChild<QWidget*>(QStringLiteral("fileNameLabel"));
    const int index = grid != nullptr && fileName != nullptr ? grid->indexOf(fileName) : -1;
    if (index < 0) {
        // Not Qt's usual layout: put the edit above the rest.
        auto* holder = new QGridLayout;
        holder->addWidget(label, 0, 0);
        holder->addWidget(folderEdit_, 0, 1);
        if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
            box->insertLayout(0, holder);
        }
        return;
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    fileName->hide();
    if (fileNameLabel != nullptr) {
        fileNameLabel->hide();
    }
    grid->addWidget(label, row, column - 1);
    grid->addWidget(folderEdit_, row, column);
    connect(folderEdit_, &QLineEdit::returnPressed, this, &SelectFolderDialog::accept);
}

void SelectFolderDialog::accept() {
    QString text = folderEdit_->text().trimmed();
    // A name picked in the list is relative to the folder shown.
    if (!text.isEmpty() && QDir::isRelativePath(text)) {
        text = directory().absoluteFilePath(text);
    }
    const std::optional<std::string> folder =
        acceptChosenFolder(text.toStdString(), directory().absolutePath().toStdString(), messages_);
    if (!folder) {
        return;
    }
    chosen_ = QString::fromStdString(*folder);
    QDialog::accept();
}

QString chooseFolder(Messages& messages, const QString& initialFolder, QWidget* parent) {
    SelectFolderDialog dialog(messages, false, initialFolder, QString(), parent);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFolder() : QString();
}

} // namespace sylva

// The folder chooser of every page that asks for a folder: a file dialog whose file-name field
// shows the current folder, whose accept button reads "Select", and which checks the chosen
// path (refusing double separators, offering to create a missing folder) before it closes.
#pragma once

#include <QFileDialog>

class QLineEdit;

namespace sylva {

class Messages;

class SelectFolderDialog : public QFileDialog {
    Q_OBJECT
  public:
    // Without `showFiles` only folders are listed; with it, the filter's files too ("*.*" when
    // none is given).
    SelectFolderDialog(Messages& messages, bool showFiles, const QString& initialFolder,
                       const QString& filter = QString(), QWidget* parent = nullptr);

    // The chosen folder with a trailing separator; empty until the dialog ends with Select.
    QString chosenFolder() const { return chosen_; }
    // The edit that shows the current folder.
    QLineEdit* folderEdit() const { return folderEdit_; }

    void accept() override;

  private:
    void placeFolderEdit();

    Messages& messages_;
    QLineEdit* folderEdit_ = nullptr;
    QString chosen_;
};

// Runs the chooser modally; the chosen folder, or an empty text on Cancel.
QString chooseFolder(Messages& messages, const QString& initialFolder, QWidget* parent);

} // namespace sylva

// The Help menu's commands: the list of keyboard shortcuts, the manual and the About box.
#pragma once

#include <QDialog>
#include <QString>

class QTableWidget;
class QWidget;

namespace sylva {

class CommandRegistry;
class Messages;

// Every editor command with its keys, from the registry the window's menus are made of.
class KeyboardShortcutsDialog : public QDialog {
    Q_OBJECT
  public:
    KeyboardShortcutsDialog(const CommandRegistry& commands, QWidget* parent = nullptr);
    QTableWidget* table() const { return table_; }

  private:
    QTableWidget* table_;
};

void showKeyboardShortcuts(const CommandRegistry& commands, QWidget* parent);
// Opens the installed manual (or the checkout's README) in the desktop's viewer; reports where
// it should be when there is none.
void openManual(Messages& messages);
// The version, the date this program was built and the libraries it runs with.
QString aboutText();
void showAbout(QWidget* parent);

} // namespace sylva

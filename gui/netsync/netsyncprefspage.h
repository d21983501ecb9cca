// The "Net Sync" preferences page: user name, password (always masked), server script and the
// local directory, which the folder chooser can fill.
#pragma once

#include "core/settings/settings.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace sylva {

class Messages;

class NetSyncPrefsPage : public QWidget {
    Q_OBJECT
  public:
    NetSyncPrefsPage(const NetSyncSettings& settings, Messages& messages, QWidget* parent = nullptr);

    // The edited values into the settings, when the sheet applies.
    void store(NetSyncSettings& settings) const;

    QLineEdit* userNameEdit() const { return userName_; }
    QLineEdit* passwordEdit() const { return password_; }
    QLineEdit* scriptEdit() const { return script_; }
    QLineEdit* directoryEdit() const { return directory_; }
    QPushButton* browseButton() const { return browse_; }

    // The folder chooser; an empty text for Cancel. Tests put their own here.
    std::function<QString(const QString& start)> chooseFolder;

  private:
    QLineEdit* userName_;
    QLineEdit* password_;
    QLineEdit* script_;
    QLineEdit* directory_;
    QPushButton* browse_;
};

// The "Preferences" sheet holding only this page; true when it was closed with OK, and the
// settings then hold the edited values.
bool runNetSyncPreferences(NetSyncSettings& settings, Messages& messages, QWidget* parent);

} // namespace sylva

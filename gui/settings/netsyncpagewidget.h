// The widget of the "Net Sync" page: the password is always masked, and "..." beside the local
// directory opens the folder chooser.
#pragma once

#include "core/preferences/netsyncpage.h"
#include "gui/settings/pagewidget.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace sylva {

class NetSyncPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    NetSyncPageWidget(NetSyncPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);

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

} // namespace sylva

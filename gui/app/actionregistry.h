// One QAction per command, made in one place with its text, keys and icon; menus, the toolbar
// and pop-ups all show these same actions.
#pragma once

#include "gui/app/command.h"

#include <QIcon>
#include <QObject>
#include <map>

class QAction;

namespace sylva {

class ActionRegistry : public QObject {
    Q_OBJECT
  public:
    explicit ActionRegistry(QObject* parent = nullptr);

    QAction* action(Command command) const;
    // The icon of a command image index (our own drawings in the resources), or an empty icon.
    static QIcon commandIcon(int image);

  private:
    std::map<Command, QAction*> actions_;
};

} // namespace sylva

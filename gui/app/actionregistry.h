// One QAction per row of the command table, made in one place with its text, keys, tooltip and
// icon; menus, the toolbar and the view's pop-up menu all show these same actions. Triggering an
// action runs its command through the router, and the actions take their enabled and checked
// states from the router whenever they are told the state changed.
#pragma once

#include "core/commands/command.h"

#include <QIcon>
#include <QObject>
#include <map>
#include <string_view>

class QAction;

namespace sylva {

class CommandRouter;

class ActionRegistry : public QObject {
    Q_OBJECT
  public:
    explicit ActionRegistry(CommandRouter& router, QObject* parent = nullptr);

    QAction* action(Command command) const;
    // Sets every action's enabled and checked state from the router.
    void updateStates();
    // The icon of a command (our own drawings in the resources), or an empty icon.
    static QIcon commandIcon(std::string_view name);

  signals:
    void statesUpdated();

  private:
    CommandRouter& router_;
    std::map<Command, QAction*> actions_;
};

} // namespace sylva

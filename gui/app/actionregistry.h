// One QAction per command of the registry, made in one place with its text, keys, tooltip and
// icon; menus, the toolbar and the view's pop-up menu all show these same actions. Triggering an
// action runs its command through the router, and the actions take their enabled and checked
// states from the router whenever they are told the state changed.
#pragma once

#include <QIcon>
#include <QObject>
#include <map>
#include <string>
#include <string_view>

class QAction;

namespace sylva {

class CommandRegistry;
class CommandRouter;

class ActionRegistry : public QObject {
    Q_OBJECT
  public:
    // Makes the actions of the registry's editor commands (those with a menu text).
    ActionRegistry(const CommandRegistry& commands, CommandRouter& router, QObject* parent = nullptr);

    // Throws std::out_of_range naming the id when no action has it.
    QAction* action(std::string_view id) const;
    // Sets every action's enabled and checked state from the router.
    void updateStates();
    // The icon of a command (our own drawings in the resources), or an empty icon.
    static QIcon commandIcon(std::string_view name);

  signals:
    void statesUpdated();

  private:
    CommandRouter& router_;
    std::map<std::string, QAction*, std::less<>> actions_;
};

} // namespace sylva

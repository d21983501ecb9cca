// Actions of every command, with the keys of the command registry.
#include "gui/app/actionregistry.h"

#include "core/commands/commandregistry.h"
#include "core/commands/commandrouter.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <stdexcept>

// The resources live in a static library: register them before the first icon is asked for.
static void initialiseSylvaResources() {
    // The macro declares the resource initialiser in the scope where it is used, so it has to
    // stand outside any namespace; that is why this wrapper comes before namespace sylva.
    Q_INIT_RESOURCE(sylva);
}

namespace sylva {

namespace {

// The main key goes first because QAction treats the first shortcut as its primary one. A command
// with neither key gets an empty list.
QList<QKeySequence> shortcuts(const CommandSpec& row) {
    QList<QKeySequence> keys;
    for (std::string_view key : {row.key, row.alternateKey}) {
        if (!key.empty()) {
            keys.append(QKeySequence(QString::fromUtf8(key), QKeySequence::PortableText));
        }
    }
    return keys;
}

} // namespace

ActionRegistry::ActionRegistry(const CommandRegistry& commands, CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router) {
    initialiseSylvaResources();
    for (const CommandSpec& spec : commands.all()) {
        // A command without menu text gets no action, so action() throws for its id.
        if (spec.text.empty()) {
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(spec.text), this);
        action->setShortcuts(shortcuts(spec));
        action->setIconText(QString::fromUtf8(spec.shortText));
        action->setToolTip(QString::fromStdString(toolTip(spec, commands)));
        action->setIcon(commandIcon(spec.icon));
        action->setCheckable(spec.checkable);
        action->setData(spec.number);
        const QString id = QString::fromUtf8(spec.id);
        action->setObjectName(QStringLiteral("command.") + id);
        // The lambda keeps its own copy of the id, so it does not depend on spec after the loop.
        const std::string command(spec.id);
        connect(action, &QAction::triggered, this, [this, command] {
            router_.run(command);
            // Qt flips a checkable action itself when it is triggered; this puts back whatever the
            // router says is checked.
            updateStates();
        });
        actions_.emplace(command, action);
    }
}

QAction* ActionRegistry::action(std::string_view id) const {
    const auto found = actions_.find(id);
    if (found == actions_.end()) {
        throw std::out_of_range("No action for the command \"" + std::string(id) + "\"");
    }
    return found->second;
}

// setChecked() raises toggled, not triggered, so setting the states here runs no command.
void ActionRegistry::updateStates() {
    for (const auto& [command, action] : actions_) {
        action->setEnabled(router_.isEnabled(command));
        if (action->isCheckable()) {
            action->setChecked(router_.isChecked(command));
        }
    }
    emit statesUpdated();
}

QIcon ActionRegistry::commandIcon(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    initialiseSylvaResources();
    QIcon icon;
    // Sizes without a file are skipped: with only 16 and 32 present the icon holds those two, and
    // with none it stays empty.
    for (int side : {16, 24, 32, 48}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(QString::fromUtf8(name)).arg(side);
        if (QFile::exists(file)) {
            icon.addFile(file, QSize(side, side));
        }
    }
    return icon;
}

} // namespace sylva

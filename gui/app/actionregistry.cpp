// Actions of every command, with the keys of the command table.
#include "gui/app/actionregistry.h"

#include "core/commands/commandrouter.h"
#include "core/commands/commandtable.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>

// The resources live in a static library: register them before the first icon is asked for.
static void initialiseSylvaResources() {
    Q_INIT_RESOURCE(sylva);
}

namespace sylva {

namespace {

QList<QKeySequence> shortcuts(const CommandRow& row) {
    QList<QKeySequence> keys;
    for (std::string_view key : {row.key, row.alternateKey}) {
        if (!key.empty()) {
            keys.append(QKeySequence(QString::fromUtf8(key), QKeySequence::PortableText));
        }
    }
    return keys;
}

} // namespace

ActionRegistry::ActionRegistry(CommandRouter& router, QObject* parent) : QObject(parent), router_(router) {
    initialiseSylvaResources();
    for (const CommandRow& row : commandTable()) {
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        action->setShortcuts(shortcuts(row));
        action->setIconText(QString::fromUtf8(row.shortText));
        action->setToolTip(QString::fromStdString(toolTip(row)));
        action->setIcon(commandIcon(row.icon));
        action->setCheckable(row.checkable);
        action->setData(static_cast<int>(row.command));
        action->setObjectName(QStringLiteral("command%1").arg(static_cast<int>(row.command)));
        const Command command = row.command;
        connect(action, &QAction::triggered, this, [this, command] {
            router_.run(command);
            updateStates();
        });
        actions_.emplace(row.command, action);
    }
}

QAction* ActionRegistry::action(Command command) const {
    return actions_.at(command);
}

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
    for (int side : {16, 24, 32, 48}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(QString::fromUtf8(name)).arg(side);
        if (QFile::exists(file)) {
            icon.addFile(file, QSize(side, side));
        }
    }
    return icon;
}

} // namespace sylva

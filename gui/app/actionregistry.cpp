// Actions of every command, with the keys of their menu texts and the extra keys some carry.
#include "gui/app/actionregistry.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QStringList>

// The resources live in a static library: register them before the first icon is asked for.
static void initialiseSylvaResources() {
    Q_INIT_RESOURCE(sylva);
}

namespace sylva {

namespace {

QList<QKeySequence> extraShortcuts(Command command) {
    switch (command) {
    case Command::Copy:
        return {QKeySequence(QStringLiteral("Ctrl+Insert"))};
    case Command::Cut:
        return {QKeySequence(QStringLiteral("Shift+Delete"))};
    case Command::Paste:
        return {QKeySequence(QStringLiteral("Shift+Insert"))};
    case Command::Undo:
        return {QKeySequence(QStringLiteral("Alt+Backspace"))};
    case Command::SelectXmlObject:
        return {QKeySequence(QStringLiteral("Alt+X"))};
    default:
        return {};
    }
}

} // namespace

ActionRegistry::ActionRegistry(QObject* parent) : QObject(parent) {
    initialiseSylvaResources();
    for (const CommandInfo& info : commandTable()) {
        const QString menuText = QString::fromUtf8(info.menuText);
        const qsizetype tab = menuText.indexOf(QLatin1Char('\t'));
        auto* action = new QAction(tab < 0 ? menuText : menuText.left(tab), this);
        QList<QKeySequence> keys;
        if (tab >= 0) {
            keys.append(QKeySequence(menuText.mid(tab + 1)));
        }
        keys.append(extraShortcuts(info.command));
        action->setShortcuts(keys);
        action->setIconText(QString::fromUtf8(info.shortText));
        action->setToolTip(QString::fromUtf8(info.shortText));
        action->setIcon(commandIcon(info.image));
        action->setCheckable(info.checkable);
        action->setData(static_cast<int>(info.command));
        action->setObjectName(QStringLiteral("command%1").arg(static_cast<int>(info.command)));
        actions_.emplace(info.command, action);
    }
}

QAction* ActionRegistry::action(Command command) const {
    return actions_.at(command);
}

QIcon ActionRegistry::commandIcon(int image) {
    if (image < 0) {
        return {};
    }
    initialiseSylvaResources();
    static const QStringList files = QDir(QStringLiteral(":/icons")).entryList(QDir::Files, QDir::Name);
    const QString prefix = QStringLiteral("%1-").arg(image, 2, 10, QLatin1Char('0'));
    for (const QString& file : files) {
        if (file.startsWith(prefix)) {
            return QIcon(QStringLiteral(":/icons/") + file);
        }
    }
    return {};
}

} // namespace sylva

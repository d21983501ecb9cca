// Message boxes for the editor's messages.
#include "gui/app/qtmessages.h"

#include <QMessageBox>
#include <QString>

namespace sylva {

// Puts the editor's messages and questions into modal Qt boxes over the current parent widget, so
// the caller waits until the user answers. The three show methods differ only in the box's icon,
// while the two ask methods reduce the pressed button to a bool or a SaveChoice. Texts are read as
// UTF-8.
void QtMessages::show(std::string_view text) {
    QMessageBox::information(parent_, QStringLiteral("Sylva"), QString::fromUtf8(text));
}

void QtMessages::showWarning(std::string_view text) {
    QMessageBox::warning(parent_, QStringLiteral("Sylva"), QString::fromUtf8(text));
}

void QtMessages::showError(std::string_view text) {
    QMessageBox::critical(parent_, QStringLiteral("Sylva"), QString::fromUtf8(text));
}

// Anything but a press of Yes, Esc included, compares unequal and gives false.
bool QtMessages::askYesNo(std::string_view text) {
    return QMessageBox::question(parent_, QStringLiteral("Sylva"), QString::fromUtf8(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Esc and the box's close button answer Cancel, the escape button of the box.
SaveChoice QtMessages::askSave(std::string_view text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Sylva"), QString::fromUtf8(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

} // namespace sylva

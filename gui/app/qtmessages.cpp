// Message boxes for the editor's messages.
#include "gui/app/qtmessages.h"

#include <QMessageBox>
#include <QString>

namespace sylva {

static QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void QtMessages::show(std::string_view text) {
    QMessageBox::information(parent_, QStringLiteral("Sylva"), qtText(text));
}

bool QtMessages::askYesNo(std::string_view text) {
    return QMessageBox::question(parent_, QStringLiteral("Sylva"), qtText(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace sylva

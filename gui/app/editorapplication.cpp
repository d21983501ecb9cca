// Starting the editor window.
#include "gui/app/editorapplication.h"

#include "gui/app/mainwindow.h"
#include "gui/app/qtmessages.h"

#include <QApplication>
#include <QDir>

namespace sylva {

int runEditor(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Sylva"));
    QApplication::setApplicationName(QStringLiteral("Sylva"));
    QtMessages messages;
    MainWindow window(messages);
    messages.setParent(&window);
    window.show();
    window.openStartupTile(QDir::current());
    return QApplication::exec();
}

} // namespace sylva

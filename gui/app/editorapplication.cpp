// Starting the editor window.
#include "gui/app/editorapplication.h"

#include "core/settings/settingsfile.h"
#include "gui/app/mainwindow.h"
#include "gui/app/qtmessages.h"
#include "gui/view/tileview.h"
#include "gui/widgets/numericlocale.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace sylva {

int runEditor(int argc, char** argv, const std::string& chosenFile) {
    QApplication application(argc, argv);
    keepNumbersInCLocale();
    QApplication::setOrganizationName(QStringLiteral("Sylva"));
    QApplication::setApplicationName(QStringLiteral("Sylva"));
    QtMessages messages;
    const SettingsEnvironment environment = SettingsEnvironment::current();
    MainWindow window(messages, &environment);
    messages.setParent(&window);
    window.show();
    // Once the window has its final size, so the first tile is fitted to the real view.
    QTimer::singleShot(0, &window, [&window, &chosenFile] {
        if (chosenFile.empty()) {
            window.openStartupTile(QDir::current());
        } else {
            window.view()->openTile(QString::fromStdString(chosenFile));
        }
    });
    return QApplication::exec();
}

} // namespace sylva

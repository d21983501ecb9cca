// The GUI suite runs on Qt's offscreen platform with a settings folder of its own, so it needs no
// display and never touches the user's saved layouts or recent tiles.
#include "gui/widgets/numericlocale.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    sylva::keepNumbersInCLocale();
    QApplication::setOrganizationName(QStringLiteral("SylvaTests"));
    QApplication::setApplicationName(QStringLiteral("SylvaGuiTests"));
    return RUN_ALL_TESTS();
}

// What a user waits for at start: the whole `sylva -help` process (loading the program and its
// libraries, the usage text, the exit), and the editor's main window built, shown and its view
// painted for the first time (in this process, once its application object exists), on Qt's
// offscreen platform with a settings folder of its own.
#include "core/platform/messages.h"
#include "gui/app/mainwindow.h"
#include "gui/view/tileview.h"
#include "gui/widgets/numericlocale.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace sylva;

QApplication& application() {
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_startup_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    keepNumbersInCLocale();
    QApplication::setOrganizationName(QStringLiteral("SylvaBench"));
    QApplication::setApplicationName(QStringLiteral("SylvaStartupBench"));
    return app;
}

// The exit status of the program run with `argument`, its output thrown away.
int runSylva(const char* argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = SYLVA_EXECUTABLE;
    std::string word = argument;
    char* argv[] = {program, word.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void helpProcess(benchmark::State& state) {
    for (auto _ : state) {
        if (runSylva("-help") != 0) {
            state.SkipWithError("sylva -help failed");
            break;
        }
    }
}

void editorFirstPaint(benchmark::State& state) {
    application();
    RecordedMessages messages;
    for (auto _ : state) {
        MainWindow window(messages, nullptr);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.view()->paintedImage().constBits());
    }
}

} // namespace

BENCHMARK(helpProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(editorFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

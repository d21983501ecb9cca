/*
 * Sends a real SIGTERM to the test's own process while a StopSignals lives, and compares what the
 * object remembers and which handlers are installed during and after its scope.
 */
#include "core/platform/stopsignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace sylva {
namespace {

void (*handlerOf(int signalNumber))(int) {
    struct sigaction action {};
    sigaction(signalNumber, nullptr, &action);
    return action.sa_handler;
}

extern "C" void ignoreInTest(int) {}

TEST(StopSignals, TheFirstSignalIsRememberedTheNextEndsTheProcessAndTheOldHandlersComeBack) {
    // A handler of the test's own, unlike SIG_DFL, lets the checks after the scope tell a restored
    // handler from a merely reset one.
    std::signal(SIGINT, ignoreInTest);
    std::signal(SIGTERM, ignoreInTest);
    {
        const StopSignals signals;
        EXPECT_EQ(signals.caught(), 0);
        ::kill(::getpid(), SIGTERM);
        EXPECT_EQ(signals.caught(), SIGTERM);
        // Whichever of the two comes next ends the process the default way.
        EXPECT_EQ(handlerOf(SIGINT), SIG_DFL);
        EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGINT), ignoreInTest);
    EXPECT_EQ(handlerOf(SIGTERM), ignoreInTest);
    const StopSignals again;
    EXPECT_EQ(again.caught(), 0);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace
} // namespace sylva

// SIGTERM (a desktop session's logout) and SIGINT end a run as quitting does: the
// frame finishes, what is pending is saved, and the game exits 0.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/GameProcess.h"

namespace {

struct StopCase {
    const char* name;
    int sig;
};

class StopSignals : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignals, EndTheRunAsQuittingDoes) {
    mvtest::GameProcess game;
    // A dump once the level is set, then a long wait the signal cuts short.
    game.Start("level 3\ndump\nwait 80000\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    std::string out;
    while (out.find("\n}\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream in(game.dir() / "stdout");
        std::stringstream text;
        text << in.rdbuf();
        out = text.str();
    }
    ASSERT_NE(out.find("\n}\n"), std::string::npos) << "the run never reached its wait";
    mvtest::GameRun run = game.Signal(GetParam().sig, std::chrono::seconds(60));
    EXPECT_EQ(run.signal, 0) << "ended by a signal, not by the game (SIGKILL: the wait ran on)";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The next launch finds what the run had: level 3 current.
    mvtest::GameRun next = game.RunHeadless("wait 1\nexpect-dump currentLevel 3\n");
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

INSTANTIATE_TEST_SUITE_P(Table, StopSignals,
                         ::testing::Values(StopCase{"Term", SIGTERM}, StopCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// kill -9 at seeded random instants of a run through the level chain: every
// following launch opens the store, reads "playerData", and shows no less
// progress and no fewer coins than the killed run had already saved (what its
// last complete dump printed; the store's sets are durable once they return).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "tests/support/GameProcess.h"

namespace {
// Thirty runs in all, in groups that run side by side.
constexpr int kGroups = 6;
constexpr int kRunsPerGroup = 5;

// The level chain (tests/e2e/level-chain.txt) with a dump after each step, then on into
// the next level, as far as the game goes.
std::string ChainScript() {
    std::ifstream in(std::string(MOONVALE_SOURCE_DIR) + "/tests/e2e/level-chain.txt");
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("expect", 0) == 0) continue;
        out += line + "\ndump\n";
    }
    // Level 2's role action, the Seer's search, played to a win by the built-in player.
    return out +
           "tap btnHide\nwait 1\ndump\nautoplay-choose action=win\nautoplay-to WinClose 40\ntap WinClose\nwait 3\ndump\n";
}

struct Progress {
    int level = 0;
    int coins = 0;
};

// The last complete dump a run printed: what it had saved by then.
Progress LastDump(const std::string& out) {
    Progress p;
    size_t start = 0;
    for (size_t end; (end = out.find("\n}\n", start)) != std::string::npos; start = end + 3) {
        auto j = nlohmann::json::parse(out.substr(start, end + 2 - start), nullptr, false);
        if (j.is_discarded()) continue;
        if (j["currentLevel"].is_number()) p.level = j["currentLevel"];
        if (j["coins"].is_number()) p.coins = j["coins"];
    }
    return p;
}
}  // namespace

class KillRuns : public ::testing::TestWithParam<int> {};

TEST_P(KillRuns, NoSavedProgressOrCoinIsLost) {
    const std::string script = ChainScript();
    // How long a whole run takes here, so the instants cover all of it.
    mvtest::GameProcess timing;
    auto t0 = std::chrono::steady_clock::now();
    auto whole = timing.RunHeadless(script);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_GE(LastDump(whole.out).coins, 100) << "the chain no longer wins a level";

    std::mt19937 rng(13 + GetParam());
    // The timing run may have been slower than the ones that follow (the machine's load
    // changes): an instant that came after a run ended narrows the next ones, and a few
    // more runs are allowed until half of them are killed mid-run.
    double horizon = seconds;
    int killedMidRun = 0;
    for (int i = 0; i < kRunsPerGroup || (killedMidRun < kRunsPerGroup / 2 && i < 2 * kRunsPerGroup); ++i) {
        mvtest::GameProcess game;
        const double at = std::uniform_real_distribution<double>(0.0, horizon)(rng);
        game.Start(script);
        std::this_thread::sleep_for(std::chrono::duration<double>(at));
        auto killed = game.Kill();
        killedMidRun += killed.signal == SIGKILL;
        if (killed.signal != SIGKILL) horizon = std::min(horizon, at) * 0.8;
        const Progress saved = LastDump(killed.out);

        auto check = game.RunHeadless("wait 7\ndump\nquit\n");
        SCOPED_TRACE("run " + std::to_string(i) + " killed at " + std::to_string(at) + " s");
        ASSERT_EQ(check.exitCode, 0) << check.err;
        auto dump = nlohmann::json::parse(check.out, nullptr, false);
        ASSERT_FALSE(dump.is_discarded()) << check.out;
        const auto& prefs = dump["prefs"];
        ASSERT_TRUE(prefs.contains("playerData"));
        auto profile = nlohmann::json::parse(prefs["playerData"].get<std::string>(), nullptr, false);
        EXPECT_FALSE(profile.is_discarded()) << prefs["playerData"];
        EXPECT_FALSE(prefs.contains("playerData.corrupt"));
        EXPECT_FALSE(prefs.contains("DataLevel.corrupt"));
        EXPECT_GE(dump["currentLevel"].get<int>(), std::max(saved.level, 1));
        EXPECT_GE(dump["coins"].get<int>(), saved.coins);
    }
    // Most instants fall inside the run.
    EXPECT_GE(killedMidRun, kRunsPerGroup / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeded, KillRuns, ::testing::Range(0, kGroups));

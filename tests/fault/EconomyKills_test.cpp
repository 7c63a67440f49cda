// A kill at every write of an economy action. For each action, one uninterrupted run
// counts the preference store's writes (pwrite64 calls, seen by strace); then one run
// per write is killed (SIGKILL, injected by strace as that write starts) and the game
// relaunched. What the relaunch shows of the economy must be exactly a state the player
// passed through: before the action, or after one of its steps, never in between.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// The launch: the consent popup (first launch only) and the app-open ad are past.
const char* const kLobby =
    "wait 6\nuntil-dump /ads/showing null 5\nuntil group hidden 5\ntap-if PopupGDPR/btnAgree\n"
    "until btnHide visible 5\nwait 1\n";

struct EconomyAction {
    friend void PrintTo(const EconomyAction& a, std::ostream* os) { *os << a.name; }
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, int> stored;  // written to the store before the first launch
    std::string setup;                  // up to the action, no economy write
    std::vector<std::string> steps;     // the action; a state the player sees after each
    std::string pays = "";              // a key (or key prefix) the action must change, if any
};

// The economy as a relaunch shows it: values of the economy's keys; for the stored
// times only whether the action moved them (the clock runs on between runs).
using Economy = std::map<std::string, std::string>;

bool EconomyKey(const std::string& key) {
    static const char* const kKeys[] = {"GOLD", "KEY", "PendingWinReward", "CurrentRewardEndGame",
                                        "ProcessReceiveEndGame", "FreeSpin", "NumberWatchVideoSpin",
                                        "NumberWatchDailyVideo", "playerData", "DataLevel"};
    static const char* const kPrefixes[] = {"DataTypeSkin", "DataEquipSkin", "DataNumberWatchVideo"};
    for (const char* k : kKeys)
        if (key == k) return true;
    for (const char* p : kPrefixes)
        if (key.rfind(p, 0) == 0) return true;
    return false;
}
bool TimeKey(const std::string& key) {
    return key == "TimeSpinFreeWheel" || key == "TimeLoginOpenGift" || key == "TimeLoginSpinVideo";
}

std::string Describe(const Economy& e) {
    std::string out;
    for (const auto& [k, v] : e) out += "  " + k + " = " + v + "\n";
    return out;
}

// Copies the prepared data folder into a run's own.
void CopyData(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

std::vector<std::string> Strace(const std::vector<std::string>& options) {
    // The leak checker cannot run in a traced process; the other sanitizers do.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> prefix{"strace", "-f", "-qq", "-e", "trace=pwrite64", "-E",
                                    "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0"};
    prefix.insert(prefix.end(), options.begin(), options.end());
    return prefix;
}

class EconomyRuns {
public:
    explicit EconomyRuns(const EconomyAction& a) : action_(a) {}

    std::string Script(size_t steps) const {
        std::string s = std::string(kLobby) + action_.setup;
        for (size_t i = 0; i < steps; ++i) s += action_.steps[i];
        return s + "quit\n";
    }
    std::vector<std::string> Args(const mvtest::GameProcess& game) const {
        std::vector<std::string> args{"--headless", "--data-dir", game.data().string()};
        args.insert(args.end(), action_.args.begin(), action_.args.end());
        return args;
    }

    // The first launch on a store holding the action's values, so every run starts alike.
    ::testing::AssertionResult Prepare() {
        {
            std::string error;
            if (!mv::PlayerPrefs::Open(prepared_.data().string(), &error))
                return ::testing::AssertionFailure() << error;
            for (const auto& [key, value] : action_.stored) mv::PlayerPrefs::SetInt(key, value);
            mv::PlayerPrefs::Close();
        }
        auto run = prepared_.Run(Args(prepared_), std::string(kLobby) + "quit\n");
        if (run.exitCode != 0) return ::testing::AssertionFailure() << "first launch: " << run.out << run.err;
        times_ = Times(prepared_);
        return ::testing::AssertionSuccess();
    }

    // Runs the setup and the first k steps, for each k: the state the relaunch shows, and
    // the store's writes to its journal by their index among all of the run's pwrite64 calls.
    // writes[k] are those of step k (writes[0]: of the setup, never killed at).
    ::testing::AssertionResult Passed(std::vector<Economy>& states, std::vector<std::vector<int>>& writes) {
        size_t seen = 0;
        for (size_t steps = 0; steps <= action_.steps.size(); ++steps) {
            mvtest::GameProcess game;
            CopyData(prepared_.data(), game.data());
            const std::string trace = (game.dir() / "trace").string();
            auto run = game.Run(Args(game), Script(steps), Strace({"-y", "-o", trace}));
            if (run.exitCode != 0)
                return ::testing::AssertionFailure() << "uninterrupted run of " << steps << " steps: " << run.out
                                                     << run.err;
            std::vector<int> journal;
            std::ifstream in(trace);
            std::string line;
            int call = 0;
            while (std::getline(in, line)) {
                if (line.find("pwrite64(") == std::string::npos || line.find("resumed>") != std::string::npos)
                    continue;
                ++call;
                if (line.find("prefs.db-wal>") != std::string::npos) journal.push_back(call);
            }
            if (journal.size() < seen)
                return ::testing::AssertionFailure() << steps << " steps wrote less than " << steps - 1;
            writes.emplace_back(journal.begin() + static_cast<long>(seen), journal.end());
            seen = journal.size();
            Economy e;
            if (auto r = Relaunch(game, e); !r) return r;
            states.push_back(e);
        }
        return ::testing::AssertionSuccess();
    }

    // A run killed as its write at pwrite64 call `call` starts, then relaunched.
    ::testing::AssertionResult KilledAt(int call, Economy& shown) {
        mvtest::GameProcess game;
        CopyData(prepared_.data(), game.data());
        const std::string inject = "inject=pwrite64:signal=SIGKILL:when=" + std::to_string(call);
        auto run = game.Run(Args(game), Script(action_.steps.size()), Strace({"-o", "/dev/null", "-e", inject}));
        if (run.signal != SIGKILL)
            return ::testing::AssertionFailure() << "write " << call << " did not come (exit " << run.exitCode
                                                 << ", signal " << run.signal << ")";
        return Relaunch(game, shown);
    }

private:
    std::map<std::string, std::string> Times(mvtest::GameProcess& game) {
        std::map<std::string, std::string> out;
        for (const auto& [key, value] : Stored(game))
            if (TimeKey(key)) out[key] = value;
        return out;
    }

    std::map<std::string, std::string> Stored(mvtest::GameProcess& game) {
        std::map<std::string, std::string> out;
        if (!mv::PlayerPrefs::Open(game.data().string())) return out;
        for (const auto& [key, value] : mv::PlayerPrefs::All())
            out[key] = std::visit(
                [](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
                    else return std::to_string(v);
                },
                value);
        mv::PlayerPrefs::Close();
        return out;
    }

    // The next launch, left to settle (a pending win is paid at start), then its store.
    ::testing::AssertionResult Relaunch(mvtest::GameProcess& game, Economy& e) {
        auto run = game.Run(Args(game), "wait 3\nquit\n");
        if (run.exitCode != 0) return ::testing::AssertionFailure() << "relaunch: " << run.out << run.err;
        std::lock_guard<std::mutex> lock(storeMutex());  // the test process has one store
        for (const auto& [key, value] : Stored(game)) {
            if (EconomyKey(key)) e[key] = value;
            if (TimeKey(key)) e[key] = times_.count(key) && times_[key] == value ? "(unchanged)" : "(moved)";
        }
        return ::testing::AssertionSuccess();
    }
    static std::mutex& storeMutex() {
        static std::mutex m;
        return m;
    }

    const EconomyAction& action_;
    mvtest::GameProcess prepared_;
    std::map<std::string, std::string> times_;
};

std::vector<EconomyAction> Actions() {
    const std::string shop = "tap btnSkin\nuntil ShopCharacter visible 1\n";
    const std::string gift =
        "tap btnGift\nuntil-dump /ads/rewards 1 10\nuntil GiftBtnOff visible 1\n"
        "tap-if PopupRewardEndGame/Panel/btnClaim\nframes 2\n";
    return {
        {"CoinPurchase", {}, {{"GOLD", 500}},
         shop + "tap ShopCharacter/Tabs/TabCircle\ntap ShopCharacter/ContentCircle/Content/Page_1/Grid/Item_1\n"
                "expect ShopCharacter/Buttons/btnBuy/txtCoin text \"BUY 100\"\n",
         {"tap ShopCharacter/Buttons/btnBuy\nuntil ShopCharacter/Buttons/btnEquipped visible 1\n"}},
        {"VideoUnlock", {}, {{"DataNumberWatchVideoSkin3", 2}},
         shop + "tap ShopCharacter/ContentSkin/Content/Page_1/Grid/Item_3\n"
                "expect ShopCharacter/Buttons/btnVideoUnlock/txtVideo text \"Get 2/3\"\n",
         {"tap ShopCharacter/Buttons/btnVideoUnlock\nuntil-dump /ads/rewards 1 10\n"
          "until ShopCharacter/Buttons/btnEquipped visible 1\n"}},
        // Two spins counted already: this one reaches the first milestone too.
        {"WheelSpin", {"--seed", "5"}, {{"NumberWatchVideoSpin", 2}}, "tap btnLuckyWheel\nuntil LuckyWheel visible 1\n",
         {"tap btnFreeSpin\nwait 3.5\n", "tap-if PopupRewardEndGame/Panel/btnClaim\nwait 0.5\n"}},
        // The gift's video pays coins or (another seed) offers an item that its Claim grants.
        {"GiftCoins", {"--seed", "3"}, {}, "", {gift}, "GOLD"},
        {"GiftItem", {"--seed", "1"}, {}, "", {gift}, "DataTypeSkin"},
        // A won level (its key is the third) pays on Collect, then the key chests open:
        // a coin chest, a video's three keys, the prize chest.
        {"WinAndChests", {"--seed", "7"}, {{"KEY", 2}}, "",
         {"autoplay-choose accuse=culprit action=win answers=right video=no\n"
          "autoplay-to UiWin/btnCollectGold 900\nwait 1.6\n",
          "tap UiWin/btnCollectGold\nuntil PopupChestKey visible 10\n",
          "tap PopupChestKey/Panel/Chest_0/btnChest\nuntil PopupChestKey/Panel/Chest_0/objRewardCoin visible 1\n",
          "tap PopupChestKey/Panel/Chest_4/btnChest\nwait 0.3\n",
          "tap PopupChestKey/Panel/Chest_8/btnChest\nuntil PopupChestKey/btnVideo visible 1\n",
          "tap PopupChestKey/btnVideo\nuntil-dump keys 3 5\n",
          "tap PopupChestKey/Panel/Chest_2/btnChest\nuntil PopupChestKey/Panel/Chest_2/imgIconReward visible 1\n"}},
    };
}

}  // namespace

class EconomyKills : public ::testing::TestWithParam<EconomyAction> {};

TEST_P(EconomyKills, EveryWriteLeavesAStateThePlayerPassedThrough) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    EconomyRuns runs(GetParam());
    ASSERT_TRUE(runs.Prepare());
    std::vector<Economy> passed;
    std::vector<std::vector<int>> writes;
    ASSERT_TRUE(runs.Passed(passed, writes));
    std::vector<int> points;
    for (size_t k = 1; k < writes.size(); ++k) points.insert(points.end(), writes[k].begin(), writes[k].end());
    ASSERT_FALSE(points.empty()) << "the action wrote nothing";
    ASSERT_NE(passed.front(), passed.back()) << "the action changed nothing:\n" << Describe(passed.front());
    if (const std::string pays = GetParam().pays; !pays.empty()) {
        auto paid = [&pays](const Economy& e) {
            Economy out;
            for (const auto& [key, value] : e)
                if (key.rfind(pays, 0) == 0) out[key] = value;
            return out;
        };
        ASSERT_NE(paid(passed.front()), paid(passed.back()))
            << "the action did not pay what it is meant to (" << pays << "):\n" << Describe(passed.back());
    }

    // The kill points run side by side.
    std::vector<std::string> faults(points.size());
    std::atomic<size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < points.size();) {
                Economy shown;
                if (auto r = runs.KilledAt(points[i], shown); !r) {
                    faults[i] = r.message();
                    continue;
                }
                if (std::find(passed.begin(), passed.end(), shown) == passed.end())
                    faults[i] = "a state the player never passed through:\n" + Describe(shown);
            }
        });
    for (auto& t : pool) t.join();
    int bad = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (!faults[i].empty()) {
            ++bad;
            ADD_FAILURE() << "killed at write " << i + 1 << " of " << points.size() << ": " << faults[i];
        }
    std::string perStep;
    for (size_t k = 1; k < writes.size(); ++k) perStep += " " + std::to_string(writes[k].size());
    std::printf("%s: %zu kill points (by step:%s), %d bad\n", GetParam().name, points.size(), perStep.c_str(), bad);
    if (bad) {
        std::string states;
        for (size_t s = 0; s < passed.size(); ++s) states += "after " + std::to_string(s) + " steps:\n" + Describe(passed[s]);
        ADD_FAILURE() << "the states passed through:\n" << states;
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, EconomyKills, ::testing::ValuesIn(Actions()),
                         [](const auto& info) { return std::string(info.param.name); });

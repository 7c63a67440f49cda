// The built-in player: the same seed plays the same game line for line; a
// control that never becomes usable, or taps that land and lead nowhere, stop
// it with exit 2, naming what it waited for.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "content/Boot.h"
#include "content/autoplay/AutoPlayer.h"
#include "engine/automation/AutomationDriver.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/Suspect.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/UiFixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the real binary headless with the built-in player; its stdout.
std::string Autoplay(const fs::path& data, int seed, int levels) {
    fs::create_directories(data);
    const fs::path out = data / "out.txt";
    std::string cmd = std::string("\"") + MOONVALE_BINARY + "\" --headless --seed " + std::to_string(seed) +
                      " --data-dir \"" + data.string() + "\" --autoplay " + std::to_string(levels) + " > \"" +
                      out.string() + "\" 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "exit code not 0";
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AutoPlayerRun, SameSeedPlaysTheSameLines) {
    const fs::path root = fs::temp_directory_path() / ("moonvale-autoplay-" + std::to_string(std::random_device{}()));
    const std::string first = Autoplay(root / "a", 11, 4);
    const std::string second = Autoplay(root / "b", 11, 4);
    fs::remove_all(root);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("level=1 role="), std::string::npos) << first;
    EXPECT_NE(first.find("done played=4 won="), std::string::npos) << first;
}

// The chase takes no touch before its intro is over: a touch then is lost, so
// the player touches until the run starts, whether it means to win or lose;
// once running, a player out to lose lets go.
TEST(RoleGamePlayerChase, TouchesUntilTheRunStartsThenALoserLetsGo) {
    const nlohmann::json waiting = {{"hunter", {{"started", false}, {"hunterX", 0.f}, {"hunterZ", 0.f}, {"props", nlohmann::json::array()}}}};
    nlohmann::json running = waiting;
    running["hunter"]["started"] = true;
    running["hunter"]["wolfX"] = 5.f;
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "to win" : "to lose");
        moonvale::RoleGamePlayer p;
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> moves = p.Next(waiting, win);
            ASSERT_FALSE(moves.empty()) << "touch " << i;
            EXPECT_EQ(moves.front().rfind("press ", 0), 0u) << moves.front();
        }
        EXPECT_EQ(p.Next(running, win).empty(), !win);
    }
}

class AutoPlayerStuck : public mvtest::UiTest {};

TEST_F(AutoPlayerStuck, AControlThatNeverBecomesUsableExitsTwoNamingIt) {
    // A lobby whose Play button stays switched off.
    mv::Button* play = ButtonBox("btnHide", canvas, {150, 1555, 780, 230}, nullptr);
    play->SetInteractable(false);
    mv::UiAutomation::Register();
    mv::AutomationDriver driver([this] { Frames(1); });
    moonvale::AutoPlayer player(driver, 1);
    EXPECT_EQ(player.Play(1), moonvale::AutoPlayer::kStuck);
    EXPECT_NE(player.failure.find("btnHide"), std::string::npos) << player.failure;
    EXPECT_GE(engine->frameCount(), moonvale::AutoPlayer::kControlFrames);
}

TEST_F(AutoPlayerStuck, TapsThatLeadNowhereStopItOnceThePhaseOutlastsItsTime) {
    // Play is usable and takes every tap, yet the lobby never leads on: the
    // player keeps tapping (it never idles), so only game time can tell.
    int clicks = 0;
    mv::Button* play = ButtonBox("btnHide", canvas, {150, 1555, 780, 230}, &clicks);
    mv::UiAutomation::Register();
    int64_t frames = 0;
    mv::AutomationDriver driver([&] {
        Frames(1);
        // Well past the rule, the button goes off so a broken rule ends as a dead control, not a hang.
        if (++frames == 3 * moonvale::AutoPlayer::kPhaseFrames) play->SetInteractable(false);
    });
    moonvale::AutoPlayer player(driver, 1);
    EXPECT_EQ(player.Play(1), moonvale::AutoPlayer::kStuck);
    EXPECT_NE(player.failure.find("no new phase"), std::string::npos) << player.failure;
    EXPECT_NE(player.failure.find("lobby"), std::string::npos) << player.failure;
    EXPECT_GT(clicks, 100);  // it was tapping, not waiting
    EXPECT_GE(frames, moonvale::AutoPlayer::kPhaseFrames);
    EXPECT_LT(frames, moonvale::AutoPlayer::kPhaseFrames + 60);
}

// The player in a real walk-around level (its hint giver on show, the
// countdown running), joined at the line-up and played to the try's end.
class AutoPlayerLineup : public mvtest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        moonvale::RegisterContent();
    }
    void TearDown() override {
        mv::Time::SetTimeScale(1.f);
        LevelTest::TearDown();
    }
    // A driver that keeps the try's accusation (a replay after a loss clears it)
    // and whether the clue card was seen.
    mv::AutomationDriver Driver() {
        return mv::AutomationDriver([this] {
            Frames(1);
            if (accused.ID < 0) accused = moonvale::LobbyManager::accusation;
            moonvale::LobbyManager* l = moonvale::LobbyManager::instance.get();
            if (l && l->ShowHintObj && l->ShowHintObj->activeInHierarchy()) clueSeen = true;
        });
    }
    moonvale::Accusation accused{};
    bool clueSeen = false;
};

class AutoPlayerInnocent : public AutoPlayerLineup, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(AutoPlayerInnocent, AnInnocentAccusedIsASuspectNeverTheHintGiver) {
    moonvale::LobbyManager& lobby = Play(6);
    ASSERT_EQ(lobby.MapId(), 0);
    const int hintGiver = static_cast<int>(lobby.listSuspect.size()) - 1;
    ASSERT_EQ(lobby.listSuspect.back().get(), lobby.ModelHint.get());
    ASSERT_TRUE(lobby.ModelHint->gameObject()->activeInHierarchy());
    mv::AutomationDriver driver = Driver();
    moonvale::AutoPlayer player(driver, GetParam());
    ASSERT_TRUE(player.SetChoices({"accuse=innocent"}));
    EXPECT_EQ(player.Play(1), moonvale::AutoPlayer::kOk) << player.failure;
    EXPECT_NE(accused.ID, -1);
    EXPECT_NE(accused.ID, hintGiver);
    EXPECT_EQ(accused.pick, moonvale::Pick::Wrong);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlayerInnocent, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

struct TimesUp {
    const char* video;
    bool clueShown;
};
void PrintTo(const TimesUp& t, std::ostream* os) { *os << t.video; }

class AutoPlayerTimesUp : public AutoPlayerLineup, public ::testing::WithParamInterface<TimesUp> {};

TEST_P(AutoPlayerTimesUp, TheTimesUpCardIsAnsweredAndTheLevelGoesOn) {
    moonvale::LobbyManager& lobby = Play(6);
    lobby.timeRemaining = 0.f;
    Frames(1);
    ASSERT_TRUE(lobby.HintInter->activeInHierarchy());
    ASSERT_EQ(mv::Time::timeScale(), 0.f);
    mv::AutomationDriver driver = Driver();
    moonvale::AutoPlayer player(driver, 3);
    ASSERT_TRUE(player.SetChoices({"accuse=culprit", GetParam().video}));
    EXPECT_EQ(player.Play(1), moonvale::AutoPlayer::kOk) << player.failure;
    EXPECT_NE(accused.ID, -1);
    EXPECT_EQ(accused.pick, moonvale::Pick::Right);
    EXPECT_EQ(clueSeen, GetParam().clueShown);
}

INSTANTIATE_TEST_SUITE_P(Answers, AutoPlayerTimesUp,
                         ::testing::Values(TimesUp{"video=no", false}, TimesUp{"video=yes", true}),
                         [](const ::testing::TestParamInfo<TimesUp>& i) { return i.param.clueShown ? "Video" : "NoThanks"; });

// A level that someone else started (a script that played the last one on by
// hand, here a second player) is a new try for the player: it plays that level
// with its set choices, not the one it had picked for the level before.
TEST_F(AutoPlayerLineup, ALevelStartedByAScriptIsANewTry) {
    Play(6);
    bool decided = false;
    moonvale::Pick pickOnSeven = moonvale::Pick::Wrong;
    mv::AutomationDriver driver([&] {
        Frames(1);
        moonvale::LobbyManager* l = moonvale::LobbyManager::instance.get();
        if (!decided && l && l->End && moonvale::GameManager::Instance->CurrentLevel() == 7) {
            decided = true;
            pickOnSeven = moonvale::LobbyManager::accusation.pick;
        }
    });
    moonvale::AutoPlayer player(driver, 4), script(driver, 9);
    ASSERT_TRUE(player.SetChoices({"accuse=culprit", "action=win", "answers=right", "video=no"}));
    ASSERT_TRUE(script.SetChoices({"accuse=culprit", "action=win", "answers=right", "video=no"}));
    ASSERT_EQ(player.PlayTo("AccuseBtn", 300.f), moonvale::AutoPlayer::kOk) << player.failure;
    // By hand: level 6 accused and won, back to the lobby, level 7 started and a suspect picked.
    ASSERT_EQ(script.PlayTo("btnHide", 600.f), moonvale::AutoPlayer::kOk) << script.failure;
    ASSERT_EQ(script.PlayTo("AccuseBtn", 600.f), moonvale::AutoPlayer::kOk) << script.failure;
    ASSERT_EQ(moonvale::GameManager::Instance->CurrentLevel(), 7);
    EXPECT_EQ(player.PlayTo("btnHide", 600.f), moonvale::AutoPlayer::kOk) << player.failure;
    EXPECT_TRUE(decided);
    EXPECT_EQ(pickOnSeven, moonvale::Pick::Right) << "the culprit of level 7 is accused";
    EXPECT_EQ(moonvale::GameManager::Instance->CurrentLevel(), 8);
}

}  // namespace

#pragma once
// The built-in player: plays levels from the lobby as a person would, reading
// only the driver's dump (what is on screen, the line-up's clues) and acting
// only through driver commands. Its choices come from its own generator, so a
// seed gives the same game, line for line.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/autoplay/RoleGamePlayer.h"

namespace mv {
class AutomationDriver;
}

namespace moonvale {

enum class AutoChoice { Yes, No, Any };  // Yes: culprit / win / right / video

struct AutoChoices {
    AutoChoice accuse = AutoChoice::Any, action = AutoChoice::Any, answers = AutoChoice::Any, video = AutoChoice::Any;
};

class AutoPlayer {
public:
    static constexpr int kOk = 0, kStuck = 2, kCheckFailed = 3;
    static constexpr int kControlFrames = 3600;  // a control that never becomes usable
    static constexpr int kPhaseFrames = 10800;   // no new phase for three minutes

    AutoPlayer(mv::AutomationDriver& driver, uint64_t seed);

    // Plays `tries` levels (each try one line on stdout), then the summary line.
    int Play(int tries);
    // Plays until `name` next becomes visible in a level played with every set
    // choice, within `seconds` of game time (pointer released).
    int PlayTo(const std::string& name, float seconds);

    AutoChoices choices;
    // The last failure, for the command's error text.
    std::string failure;

    // The player shared by the script commands of one run, seeded from Seed().
    static AutoPlayer& ForDriver(mv::AutomationDriver& driver);
    // The run's --seed (0 when none was given).
    static uint64_t& Seed();
    // Parses "accuse=culprit action=win ..." into choices; false on a bad word.
    bool SetChoices(const std::vector<std::string>& words);

private:
    // What one try of a level has seen so far.
    struct Try {
        int level = 0;
        std::string verdict = "None";
        std::string result;
        int coinsBefore = 0;
        int bonus = 0;
        bool video = false;      // the win was paid by the video
        bool lobbyLeft = false;  // Play was pressed (or the level replayed)
        bool choicesKept = true;
        bool actionDrawn = false;
        bool actionWon = true;  // the role action is played to win
        std::string suspect;  // whom the player means to accuse
        int walks = 0;
        int tapsSinceWalk = 0;  // taps on the suspect since the last walk
        int chestVideos = 0;  // videos asked for in the key chests
        int popupCoinsAt = -1;  // the balance when the reward popup opened
        int popupPaid = 0;      // coins the reward popup paid (a coins-only step)
        int levelStarts = -1;   // the game's count of level starts this try has seen (-1: none yet)
    };
    enum class Phase { None, Lobby, RoleAction, LineUp, XRay, RoundAsk, Win, Lose, Popup, Chest, Ad };

    int Step(Try& t);
    Phase PhaseOf(const nlohmann::json& dump) const;
    static const char* PhaseName(Phase p);

    // One action of each phase; false when nothing could be done this time.
    bool OnLobby();
    bool OnRoleAction(Try& t);
    bool OnLineUp(Try& t);
    bool Walk(Try& t);
    bool OnXRay();
    bool OnRoundAsk(Try& t);
    bool OnWin(Try& t);
    bool OnLose(Try& t);
    bool OnPopup();
    bool OnChest(Try& t);

    int Finish(Try& t);
    bool Draw(double chance, AutoChoice forced);
    bool Command(const std::string& line);
    bool Usable(const std::string& path) const;
    const nlohmann::json* Element(const std::string& path) const;
    int Fail(int code, const std::string& why);

    mv::AutomationDriver& driver_;
    std::mt19937_64 rng_;
    nlohmann::json dump_;
    Phase phase_ = Phase::None;
    // Game frames: the phase began at phaseStart_; the awaited control has been
    // waited for awaitFrames_ (idle frames only).
    int64_t phaseStart_ = 0;
    int awaitFrames_ = 0;
    std::string awaited_, lastCommand_;
    int played_ = 0, won_ = 0, lost_ = 0;
    bool pressed_ = false;
    Try try_;  // the try under way, kept from one command to the next
    glm::vec2 fingerAt_{0.f};
    RoleGamePlayer roleGames_;
};

}  // namespace moonvale

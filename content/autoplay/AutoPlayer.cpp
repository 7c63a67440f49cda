#include "content/autoplay/AutoPlayer.h"
#include "content/autoplay/RoleGamePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/automation/AutomationDriver.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/Level.h"
#include "game/progress/Role.h"

namespace moonvale {
namespace {
using nlohmann::json;

// How often the player takes a path of its own accord.
constexpr double kCulprit = 0.85, kActionWon = 7.0 / 8.0, kRight = 0.9, kVideo = 0.25, kRevive = 1.0 / 3.0;
constexpr int kIdleStep = 5;  // frames waited when there is nothing to do
// A point of the screen (1080x1920 units) the role games leave free of buttons.
constexpr glm::vec2 kOpenGround{540.f, 1100.f};

bool EndsWith(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

glm::vec2 Centre(const json& element) {
    const json& r = element["rect"];
    return {r[0].get<float>() + r[2].get<float>() * 0.5f, r[1].get<float>() + r[3].get<float>() * 0.5f};
}

std::string Coord(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// "COLLECT 100" / "+600" -> the number in it.
int NumberIn(const std::string& text) {
    size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at);
}

int64_t FrameOf(const json& dump) {
    const json* f = dump.contains("frame") ? &dump["frame"] : nullptr;
    return f && f->is_number_integer() ? f->get<int64_t>() : 0;
}

std::string RoleOf(int level) {
    Level* record = nullptr;
    if (!IGameLevelManager::Instance || !IGameLevelManager::Instance->TryGetLevelData(level, record)) return "?";
    return RoleName(record->Role);
}

}  // namespace


AutoPlayer::AutoPlayer(mv::AutomationDriver& driver, uint64_t seed) : driver_(driver), rng_(seed) {}

AutoPlayer& AutoPlayer::ForDriver(mv::AutomationDriver& driver) {
    static std::map<mv::AutomationDriver*, std::unique_ptr<AutoPlayer>> players;
    auto& p = players[&driver];
    if (!p) p = std::make_unique<AutoPlayer>(driver, Seed());
    return *p;
}

uint64_t& AutoPlayer::Seed() {
    static uint64_t seed = 0;
    return seed;
}

bool AutoPlayer::SetChoices(const std::vector<std::string>& words) {
    static const std::map<std::string, std::pair<AutoChoice AutoChoices::*, std::pair<const char*, const char*>>> keys{
        {"accuse", {&AutoChoices::accuse, {"culprit", "innocent"}}},
        {"action", {&AutoChoices::action, {"win", "lose"}}},
        {"answers", {&AutoChoices::answers, {"right", "wrong"}}},
        {"video", {&AutoChoices::video, {"yes", "no"}}}};
    AutoChoices next = choices;
    for (const std::string& w : words) {
        size_t eq = w.find('=');
        if (eq == std::string::npos) return false;
        auto it = keys.find(w.substr(0, eq));
        if (it == keys.end()) return false;
        const std::string value = w.substr(eq + 1);
        AutoChoice& slot = next.*(it->second.first);
        if (value == it->second.second.first) slot = AutoChoice::Yes;
        else if (value == it->second.second.second) slot = AutoChoice::No;
        else if (value == "any") slot = AutoChoice::Any;
        else return false;
    }
    choices = next;
    return true;
}

bool AutoPlayer::Draw(double chance, AutoChoice forced) {
    // The draw is made either way, so a forced choice leaves the others' sequence alone.
    const bool drawn = std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < chance;
    if (forced == AutoChoice::Yes) return true;
    if (forced == AutoChoice::No) return false;
    return drawn;
}

bool AutoPlayer::Command(const std::string& line) {
    std::string error;
    bool quit = false;
    lastCommand_ = line;
    if (driver_.Execute(line, 0, error, quit)) return true;
    // A control still covered (a fading overlay) is not usable yet: wait for it.
    if (line.rfind("tap ", 0) == 0 && error.find(" is covered by ") != std::string::npos) return false;
    failure = "command failed: " + line + (error.empty() ? "" : " (" + error + ")");
    return false;
}

const json* AutoPlayer::Element(const std::string& path) const {
    if (!dump_.contains("ui")) return nullptr;
    for (const json& e : dump_["ui"])
        if (EndsWith(e["path"].get<std::string>(), path)) return &e;
    return nullptr;
}

bool AutoPlayer::Usable(const std::string& path) const {
    const json* e = Element(path);
    return e && (*e)["interactable"].get<bool>();
}

const char* AutoPlayer::PhaseName(Phase p) {
    switch (p) {
        case Phase::Lobby: return "lobby";
        case Phase::RoleAction: return "role-action";
        case Phase::LineUp: return "line-up";
        case Phase::XRay: return "x-ray";
        case Phase::RoundAsk: return "round";
        case Phase::Win: return "win";
        case Phase::Lose: return "lose";
        case Phase::Popup: return "popup";
        case Phase::Chest: return "chest";
        case Phase::Ad: return "ad";
        default: return "none";
    }
}

AutoPlayer::Phase AutoPlayer::PhaseOf(const json& d) const {
    if (Element("AdClose")) return Phase::Ad;
    if (Element("PopupRewardEndGame")) return Phase::Popup;
    if (Element("PopupChestKey")) return Phase::Chest;
    if (Element("UiWin")) return Phase::Win;
    if (Element("UiLose")) return Phase::Lose;
    static const json kNone;
    auto member = [&d](const char* name) -> const json& { return d.contains(name) ? d[name] : kNone; };
    const json& verdict = member("verdict");
    if (verdict.is_object()) return verdict["kind"] == "XRay" ? Phase::XRay : Phase::RoundAsk;
    const json& scenes = member("scenes");
    if (scenes.is_array() && std::find(scenes.begin(), scenes.end(), json(2)) != scenes.end()) return Phase::RoleAction;
    if (member("lineup").is_object()) return Phase::LineUp;
    if (Element("btnHide")) return Phase::Lobby;
    return Phase::None;
}

int AutoPlayer::Fail(int code, const std::string& why) {
    failure = why;
    std::fprintf(stderr, "autoplay: %s\n  phase: %s\n  awaited: %s\n  last command: %s\n  dump: %s\n", why.c_str(),
                 PhaseName(phase_), awaited_.empty() ? "-" : awaited_.c_str(),
                 lastCommand_.empty() ? "-" : lastCommand_.c_str(), dump_.dump().c_str());
    return code;
}

bool AutoPlayer::OnLobby() {
    // A first launch offers the consent popup over the lobby: answer it as a player would.
    if (Usable("PopupGDPR/btnAgree")) {
        awaited_ = "PopupGDPR/btnAgree";
        return Command("tap PopupGDPR/btnAgree");
    }
    awaited_ = "btnHide";
    return Usable("btnHide") && Command("tap btnHide");
}

bool AutoPlayer::OnRoleAction(Try& t) {
    t.lobbyLeft = true;
    if (!t.actionDrawn) {
        t.actionDrawn = true;
        t.actionWon = Draw(kActionWon, choices.action);
        roleGames_.Reset();
    }
    // The result panel, the tutorials and the start cards.
    for (const char* control : {"WinClose", "LoseClose", "Tutorial", "Tut", "CloseBtn"}) {
        if (!Usable(control)) continue;
        awaited_ = control;
        return Command(std::string("tap ") + control);
    }
    // The Witch's choice: a revive is won by pouring, a kill left alone runs out.
    if (Usable("RevivalBtn") && Usable("KillBtn")) {
        awaited_ = "RevivalBtn";
        return Command(t.actionWon ? "tap RevivalBtn" : "tap KillBtn");
    }
    const json& action = dump_["action"];
    awaited_ = "the role action's end";
    if (!action.is_object()) return false;
    const std::string role = action.value("role", "");
    if (role != "Wolf" && role != "Witch") {
        // The fruit, chase, search and card games, played from their dump.
        const std::vector<std::string> moves = roleGames_.Next(dump_["minigame"], t.actionWon);
        if (moves.empty()) return false;
        awaited_ = "the role game's next move";
        for (const std::string& m : moves)
            if (!Command(m)) return false;
        return true;
    }
    // While the clock runs the tap games are won by tapping on open ground; a
    // wanted loss lets the time run out.
    if (!t.actionWon || !action.value("countdown", false)) return false;
    return Command("press " + Coord(kOpenGround.x) + " " + Coord(kOpenGround.y)) &&
           Command("release " + Coord(kOpenGround.x) + " " + Coord(kOpenGround.y));
}

bool AutoPlayer::OnLineUp(Try& t) {
    t.lobbyLeft = true;
    const json& lineup = dump_["lineup"];
    if (!lineup.value("StartGame", false)) {
        awaited_ = "lineup StartGame";
        return false;
    }
    t.level = dump_.value("currentLevel", 0);
    // The countdown's "time's up" card and the clue it pays for come first:
    // while one is open the suspects under it take no taps.
    if (Usable("HintInter/Card/CloseHintADSBtn")) {
        const bool video = Draw(kVideo, choices.video) && Usable("HintInter/Card/WatchADSBtn");
        awaited_ = video ? "HintInter/Card/WatchADSBtn" : "HintInter/Card/CloseHintADSBtn";
        return Command("tap " + awaited_);
    }
    if (Usable("ShowHintObj/Card/CloseBtn")) {
        awaited_ = "ShowHintObj/Card/CloseBtn";
        return Command("tap " + awaited_);
    }
    // Levels 1 and 2 offer only the culprit; the walk-around map's hint giver is
    // no suspect (tapping it offers a clue, never the accusation).
    const int criminal = lineup.value("criminal", 0);
    std::vector<std::string> others;
    std::string culprit, selected;
    for (const json& s : lineup["suspects"]) {
        if (!s.value("shown", false) || s.value("hintGiver", false)) continue;
        const std::string name = s["name"].get<std::string>();
        if (s.value("selected", false)) selected = name;
        if (s.value("ID", -1) == criminal) culprit = name;
        else others.push_back(name);
    }
    if (t.suspect.empty()) {
        const bool onlyCulprit = t.level <= 2 || others.empty();
        bool pickCulprit = Draw(kCulprit, choices.accuse);
        if (onlyCulprit && !pickCulprit) {
            t.choicesKept = false;  // this level cannot be played as asked
            pickCulprit = true;
        }
        if (culprit.empty() && others.empty()) {
            awaited_ = "a suspect on show";
            return false;
        }
        t.suspect = (pickCulprit && !culprit.empty()) || others.empty()
                        ? culprit
                        : others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(rng_)];
    }
    if (selected == t.suspect) {
        awaited_ = "AccuseBtn";
        if (Usable("AccuseBtn")) return Command("tap AccuseBtn");
        if (Element("AccuseBtn")) return false;  // on its way in
        // Not offered (a closed card hid it): tapping again lets go, the next tap picks anew.
    } else if (!selected.empty() && t.tapsSinceWalk > 0) {
        // The tap landed on someone standing in front: step aside before the next.
        t.tapsSinceWalk = 0;
        return Walk(t);
    }
    awaited_ = t.suspect;
    std::string error;
    bool quit = false;
    lastCommand_ = "tap " + t.suspect;
    if (driver_.Execute(lastCommand_, 0, error, quit)) {
        ++t.tapsSinceWalk;
        return true;
    }
    if (error.find("not in the main camera's view") == std::string::npos) {
        failure = "command failed: tap " + t.suspect + " (" + error + ")";
        return false;
    }
    return Walk(t);
}

// Out of sight or behind someone: walk a little (a drag pushes the player), turning each time.
bool AutoPlayer::Walk(Try& t) {
    static const char* kWalks[] = {"drag 540 1300 540 1000 1", "drag 540 1300 840 1300 1", "drag 540 1000 540 1300 1",
                                   "drag 540 1300 240 1300 1"};
    awaited_ = t.suspect + " in reach";
    return Command(kWalks[t.walks++ % 4]);
}

bool AutoPlayer::OnXRay() {
    const json& verdict = dump_["verdict"];
    const json* glass = Element("X_Ray/X_RayUI/ShowXRay");
    if (!glass) {
        awaited_ = "X_Ray/X_RayUI/ShowXRay";
        return false;
    }
    const json& fills = verdict["fills"];
    for (size_t i = 0; i < fills.size(); ++i) {
        if (fills[i].get<float>() >= 1.f) continue;
        const std::string spot = "X_Ray/X_RayUI/Icon" + std::to_string(i);
        const json* target = Element(spot);
        if (!target) continue;
        awaited_ = spot + "/Point";
        glm::vec2 g = Centre(*glass), to = Centre(*target);
        if (!pressed_) {
            if (!Command("press " + Coord(g.x) + " " + Coord(g.y))) return false;
            pressed_ = true;
            fingerAt_ = g;
        }
        // The glass follows the finger's movement: move the finger by what is left.
        glm::vec2 next = fingerAt_ + (to - g);
        if (next.x < 0.f || next.x > 1080.f || next.y < 0.f || next.y > 1920.f) {
            pressed_ = false;  // out of reach: lift and take hold of the glass again
            return Command("release " + Coord(fingerAt_.x) + " " + Coord(fingerAt_.y));
        }
        fingerAt_ = next;
        return Command("move " + Coord(next.x) + " " + Coord(next.y)) && Command("frames 20");
    }
    if (pressed_) {
        pressed_ = false;
        return Command("release " + Coord(fingerAt_.x) + " " + Coord(fingerAt_.y));
    }
    awaited_ = "the verdict";
    return false;
}

bool AutoPlayer::OnRoundAsk(Try& t) {
    (void)t;
    const json& verdict = dump_["verdict"];
    const int correct = verdict.value("correct", 0);
    const int count = verdict.value("count", 0);
    if (count >= 2 || correct == 0) {
        awaited_ = "the verdict";
        return false;
    }
    const bool right = Draw(kRight, choices.answers);
    const int pick = right ? correct : 3 - correct;
    for (const std::string kind : {"Answer", "Image"}) {
        const std::string button = kind + std::to_string(pick) + "Btn";
        if (Usable(button)) {
            awaited_ = button;
            if (!Command("tap " + button)) return false;
            return true;
        }
    }
    awaited_ = "Answer" + std::to_string(pick) + "Btn";
    return false;
}

bool AutoPlayer::OnWin(Try& t) {
    if (t.result.empty()) {
        t.result = "Win";
        t.coinsBefore = dump_.value("coins", 0);
        t.video = Draw(kVideo, choices.video);
    }
    // The bonus is read off the Collect button, once it has faded in.
    if (const json* c = Element("UiWin/btnCollectGold/txtCoin")) t.bonus = NumberIn((*c)["text"].get<std::string>());
    if (t.bonus == 0) {
        awaited_ = "UiWin/btnCollectGold/txtCoin";
        return false;
    }
    const std::string button = t.video ? "UiWin/btnX3Coin" : "UiWin/btnCollectGold";
    awaited_ = button;
    if (!Usable(button)) return false;
    return Command("tap " + button);
}

bool AutoPlayer::OnLose(Try& t) {
    if (t.result.empty()) {
        t.result = "Lose";
        t.coinsBefore = dump_.value("coins", 0);
        t.video = Draw(kRevive, choices.video);
    }
    const std::string button = t.video ? "UiLose/btnSkipLevel" : "UiLose/btnRetry";
    awaited_ = button;
    if (!Usable(button)) return false;
    return Command("tap " + button);
}

bool AutoPlayer::OnPopup() {
    const bool video = Draw(kVideo, choices.video);
    for (const char* b : {video ? "PopupRewardEndGame/Panel/btnVideo" : "PopupRewardEndGame/Panel/btnClose",
                          "PopupRewardEndGame/Panel/btnClaim", "PopupRewardEndGame/Panel/btnClose"}) {
        awaited_ = b;
        if (Usable(b)) return Command(std::string("tap ") + b);
    }
    return false;
}

// The key chests after a win: every key opens a chest; out of keys, a video
// (as often as the popup offers one, the draw willing), else Done or Close.
bool AutoPlayer::OnChest(Try& t) {
    if (Element("PopupDialogCanvas/PopupDialog/btnClose")) {  // "No Video!" and the like
        awaited_ = "PopupDialogCanvas/PopupDialog/btnClose";
        return Usable(awaited_) && Command("tap " + awaited_);
    }
    if (dump_.value("keys", 0) > 0) {
        for (int i = 0; i < 9; ++i) {
            const std::string chest = "PopupChestKey/Panel/Chest_" + std::to_string(i) + "/btnChest";
            if (Usable(chest)) {
                awaited_ = chest;
                return Command("tap " + chest);
            }
        }
    }
    if (Usable("PopupChestKey/btnVideo") && t.chestVideos < 2) {
        ++t.chestVideos;
        if (Draw(kVideo, choices.video)) {
            awaited_ = "PopupChestKey/btnVideo";
            return Command("tap PopupChestKey/btnVideo");
        }
    }
    for (const char* b : {"PopupChestKey/btnDone", "PopupChestKey/btnClose"}) {
        awaited_ = b;
        if (Usable(b)) return Command(std::string("tap ") + b);
    }
    return false;
}

// The try is over (back in the lobby after a win, or replaying after a loss):
// check what it left behind and print its line.
int AutoPlayer::Finish(Try& t) {
    const int level = dump_.value("currentLevel", 0), coins = dump_.value("coins", 0);
    const int paid = coins - t.coinsBefore - t.popupPaid;
    std::string why;
    if (t.result == "Win") {
        if (level != t.level + 1) why = "a win left level " + std::to_string(level) + " current after level " + std::to_string(t.level);
        const bool videoPay = t.video && paid > 0 && paid % std::max(1, t.bonus) == 0 &&
                              (paid / std::max(1, t.bonus) == 2 || paid / std::max(1, t.bonus) == 4 ||
                               paid / std::max(1, t.bonus) == 6);
        if (why.empty() && !(paid == t.bonus && !t.video) && !videoPay)
            why = "a win paid " + std::to_string(paid) + " for a bonus of " + std::to_string(t.bonus);
        ++won_;
    } else {
        if (level != t.level) why = "a loss moved the level from " + std::to_string(t.level) + " to " + std::to_string(level);
        else if (paid != 0) why = "a loss paid " + std::to_string(paid) + " coins";
        ++lost_;
    }
    ++played_;
    std::printf("level=%d role=%s verdict=%s result=%s coins=%d\n", t.level, RoleOf(t.level).c_str(), t.verdict.c_str(),
                t.result.c_str(), coins);
    std::fflush(stdout);
    if (!why.empty()) return Fail(kCheckFailed, why);
    return kOk;
}

int AutoPlayer::Step(Try& t) {
    dump_ = driver_.Dump();
    // A level started by someone else (a script that finished the last one by hand)
    // is a new try: the choices made for the old one go with it.
    const int starts = dump_.value("levelStarts", 0);
    if (t.levelStarts >= 0 && starts != t.levelStarts && t.result.empty() && t.lobbyLeft) t = Try{};
    t.levelStarts = starts;
    const Phase p = PhaseOf(dump_);
    if (p != phase_) {
        // What the reward popup pays is its own, not the win's.
        const json* balance = dump_.contains("coins") ? &dump_["coins"] : nullptr;
        const int coinsNow = balance && balance->is_number() ? balance->get<int>() : 0;
        if (phase_ == Phase::Popup && t.popupCoinsAt >= 0) t.popupPaid += coinsNow - t.popupCoinsAt;
        t.popupCoinsAt = p == Phase::Popup ? coinsNow : -1;
        phase_ = p;
        phaseStart_ = FrameOf(dump_);
        awaitFrames_ = 0;
        // A try ends when its end screen has led on: a win to the lobby, a loss to a replay.
        if (!t.result.empty() &&
            (p == Phase::Lobby || p == Phase::Chest || p == Phase::RoleAction || p == Phase::LineUp)) {
            const int rc = Finish(t);
            const int level = t.level;
            t = Try{};
            if (p != Phase::Lobby) t.level = level;
            t.lobbyLeft = p != Phase::Lobby && p != Phase::Chest;
            return rc == kOk ? -1 : rc;  // -1: a try was completed
        }
    }
    // The level a try plays, even when it was joined past the line-up.
    if (t.level == 0 && (p == Phase::RoleAction || p == Phase::LineUp || p == Phase::XRay || p == Phase::RoundAsk))
        t.level = dump_.value("currentLevel", 0);
    if (p == Phase::XRay) t.verdict = "XRay";
    if (p == Phase::RoundAsk) t.verdict = "RoundAsk";
    bool acted = false;
    switch (p) {
        case Phase::Ad: awaited_ = "AdClose"; acted = Usable("AdClose") && Command("tap AdClose"); break;
        case Phase::Popup: acted = OnPopup(); break;
        case Phase::Chest: acted = OnChest(t); break;
        case Phase::Win: acted = OnWin(t); break;
        case Phase::Lose: acted = OnLose(t); break;
        case Phase::XRay: acted = OnXRay(); break;
        case Phase::RoundAsk: acted = OnRoundAsk(t); break;
        case Phase::RoleAction: acted = OnRoleAction(t); break;
        case Phase::LineUp: acted = OnLineUp(t); break;
        case Phase::Lobby: acted = OnLobby(); break;
        default: awaited_ = "a screen"; break;
    }
    if (!failure.empty() && failure.rfind("command failed", 0) == 0) return Fail(kStuck, failure);
    if (acted) {
        awaitFrames_ = 0;
    } else {
        driver_.RunFrames(kIdleStep);
        awaitFrames_ += kIdleStep;
        if (awaitFrames_ >= kControlFrames) return Fail(kStuck, "not usable within 3600 frames: " + awaited_);
    }
    // Game time, not idle time: taps that land but lead nowhere are as stuck as waiting.
    if (FrameOf(dump_) - phaseStart_ >= kPhaseFrames)
        return Fail(kStuck, std::string("no new phase within 10800 frames (") + PhaseName(phase_) + ")");
    return kOk;
}

int AutoPlayer::Play(int tries) {
    failure.clear();
    Try& t = try_;
    played_ = won_ = lost_ = 0;
    while (played_ < tries) {
        const int rc = Step(t);
        if (rc > 0) return rc;
    }
    std::printf("done played=%d won=%d lost=%d\n", played_, won_, lost_);
    std::fflush(stdout);
    return kOk;
}

int AutoPlayer::PlayTo(const std::string& name, float seconds) {
    failure.clear();
    // A try begun by an earlier command (stopped on a screen inside a level) goes on.
    Try& t = try_;
    const int start = driver_.Dump().value("frame", 0);
    const int budget = static_cast<int>(std::lround(seconds * 60.f));
    dump_ = driver_.Dump();
    bool hiddenSeen = Element(name) == nullptr;
    while (true) {
        dump_ = driver_.Dump();
        const bool visible = Element(name) != nullptr;
        if (!visible) hiddenSeen = true;
        if (visible && hiddenSeen && t.choicesKept) {
            if (pressed_) {
                pressed_ = false;
                if (!Command("release " + Coord(fingerAt_.x) + " " + Coord(fingerAt_.y))) return kStuck;
            }
            return kOk;
        }
        if (dump_.value("frame", 0) - start > budget) {
            awaited_ = name;
            return Fail(kStuck, name + " not visible after " + std::to_string(static_cast<int>(seconds)) + " s");
        }
        const int rc = Step(t);
        if (rc > 0) return rc;
    }
}

}  // namespace moonvale

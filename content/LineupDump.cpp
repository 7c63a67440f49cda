/*
 * Reports the lobby's suspects, the player and the current accusation as JSON for the driver.
 * RegisterLineupDump hands over two functions that read the live objects when they are called.
 * Lineup gives null without a LobbyManager and otherwise combines one object per suspect with the
 * player's and the camera's details. AccusationJson reads a static of LobbyManager, so it needs no
 * lobby instance.
 */
#include "content/LineupDump.h"

#include "engine/animation/Animator.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/Suspect.h"
#include "game/movement/MoveAround.h"
#include "game/movement/MoveInX.h"
#include "game/progress/IGameLevelManager.h"

namespace moonvale {
namespace {
using nlohmann::json;

json Optional(const std::string& s) { return s.empty() ? json(nullptr) : json(s); }

// index is the suspect's slot in listSuspect, which hintGiver and selected are judged by; it is
// separate from the suspect's own ID.
json SuspectJson(const Suspect& s, int index, const LobbyManager& lobby) {
    auto shown = [](const mv::Ref<mv::GameObject>& go) { return go && go->activeInHierarchy(); };
    return {{"name", s.gameObject()->name()},
            {"ID", s.ID},
            {"shown", s.gameObject()->activeInHierarchy()},
            {"hintGiver", lobby.IsHintGiver(static_cast<size_t>(index))},
            {"selected", s.PlayerTouch && lobby.ID == index},
            {"arrow", shown(s.Arrow)},
            {"arrow1", shown(s.Arrow1)},
            {"think", Optional(s.ShownThought())},
            {"item", Optional(s.ShownItem())},
            {"walking", s.animator && s.animator->GetBool("Walk")}};
}

json PlayerJson() {
    mv::GameObject* go = mv::GameObject::Find("Player");
    bool moving = false;
    // MoveInX is consulted only when no MoveAround object is found. If the object found lacks its
    // component, moving stays false.
    if (auto* ma = mv::GameObject::Find("MoveAround")) {
        if (auto* c = ma->GetComponent<MoveAround>()) moving = c->Moving();
    } else if (auto* mx = mv::GameObject::Find("MoveInX")) {
        if (auto* c = mx->GetComponent<MoveInX>()) moving = c->Moving();
    }
    return {{"shown", go != nullptr && go->activeInHierarchy()}, {"moving", moving}};
}

json Lineup() {
    LobbyManager* lobby = LobbyManager::instance.get();
    if (!lobby) return nullptr;
    json suspects = json::array();
    // Empty slots are skipped while i keeps counting: with slot 1 empty, the suspect in slot 2
    // comes second in the array but is still judged as index 2.
    for (size_t i = 0; i < lobby->listSuspect.size(); ++i)
        if (Suspect* s = lobby->listSuspect[i].get()) suspects.push_back(SuspectJson(*s, static_cast<int>(i), *lobby));
    std::string camera = LobbyManager::LiveCameraName();
    return {{"map", lobby->MapId()},
            {"criminal", lobby->criminal},
            {"ID", lobby->ID},
            {"pick", PickName(lobby->pick)},
            {"StartGame", lobby->StartGame},
            {"timeRemaining", lobby->timeRemaining},
            {"camera", Optional(camera)},
            {"player", PlayerJson()},
            {"suspects", suspects}};
}

json AccusationJson() {
    const Accusation& a = LobbyManager::accusation;
    // A negative ID stands for no accusation.
    if (a.ID < 0) return nullptr;
    return {{"ID", a.ID}, {"pick", PickName(a.pick)}};
}
}  // namespace

void RegisterLineupDump() {
    mv::AutomationDriver::RegisterDumpSection("lineup", Lineup);
    mv::AutomationDriver::RegisterDumpSection("accusation", AccusationJson);
}

}  // namespace moonvale

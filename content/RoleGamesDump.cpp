/*
 * Builds the "minigame" dump by polling the live objects of five role games and merging what they
 * report into one remembered JSON object. One reader per game returns null when its game has
 * nothing to show, and a gathering step drops those nulls. The remembered object is refreshed late
 * in each frame while the driver is in use, and again whenever the dump is read. Loading the scene
 * with build index 2 empties it, and without that scene nothing in it changes.
 */
#include "content/RoleGamesDump.h"

#include <algorithm>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/Player.h"
#include "game/movement/RandomPosition.h"
#include "game/roles/ActionFind.h"
#include "game/roles/ActionManager.h"
#include "game/roles/Bodyguard.h"
#include "game/roles/CardControl.h"
#include "game/roles/FindItem.h"
#include "game/roles/Hunter.h"
#include "game/roles/Lycan.h"
#include "game/roles/MainToken.h"
#include "game/roles/MevaltObstacle.h"

namespace moonvale {
namespace {
using nlohmann::json;

// A missing sprite becomes a JSON null, not a skipped entry, so positions in the lists built from
// it still match the slots and buttons.
json Name(const std::shared_ptr<mv::Sprite>& s) { return s ? json(s->name) : json(); }

// False for an unset reference as well as a hidden object, so callers may dereference the set once
// this holds.
bool Live(const mv::Ref<mv::GameObject>& set) { return set && set->activeInHierarchy(); }

json Roulette(const ActionManager& am) {
    ActionFind* r = am.ActionObj ? am.ActionObj->GetComponentInChildren<ActionFind>(true) : nullptr;
    if (!r) return nullptr;
    mv::GameObject* shown = r->shownFigure();
    return {{"slot", r->selectedRole}, {"shown", shown ? json(shown->name()) : json()}};
}

// Null while the set is hidden. That keeps the last counts in the dump, because a null never
// replaces remembered figures.
json Orchard(const ActionManager& am) {
    Bodyguard* b = Live(am.Bodyguard) ? am.Bodyguard->GetComponent<Bodyguard>() : nullptr;
    if (!b) return nullptr;
    json fruit = json::array();
    // Only fruit still in the air is listed, each as an [x, y] pair: one at x 1.5, y 4 adds [1.5,
    // 4].
    for (MevaltObstacle* f : MevaltObstacle::Live())
        if (f->gameObject()->activeInHierarchy() && !f->landed())
            fruit.push_back({f->transform().position().x, f->transform().position().y});
    return {{"playing", b->Play},          {"spawned", b->spawned()}, {"caught", b->caught()},
            {"dropped", b->dropped()},     {"catcherX", b->transform().position().x}, {"fruit", fruit}};
}

json Chase(const ActionManager& am) {
    Hunter* h = Live(am.Hunter) ? am.Hunter->GetComponent<Hunter>() : nullptr;
    if (!h || !h->HunterModel || !h->WolfModel) return nullptr;
    const glm::vec3 hunter = h->HunterModel->transform().position(), wolf = h->WolfModel->transform().position();
    json props = json::array();
    // Indexed by a prop's kind, so the order must match those numbers and a kind must stay within
    // 0 to 2; kind 1 reads as "crate".
    static const char* kKinds[] = {"pad", "crate", "spike"};
    if (auto* track = am.Hunter->GetComponentInChildren<RandomPosition>(true))
        for (const auto& p : track->placed())
            if (p.object && p.object->activeInHierarchy())
                props.push_back({{"kind", kKinds[p.kind]},
                                 {"x", p.object->transform().position().x},
                                 {"z", p.object->transform().position().z}});
    // While the outcome is neither of the two, "caught" and "escaped" are both false, which is how
    // a script sees an undecided chase.
    return {{"started", h->HunterModel->StartRun},
            {"hunterX", hunter.x},
            {"hunterZ", hunter.z},
            {"wolfX", wolf.x},
            {"wolfZ", wolf.z},
            {"caught", h->outcome() == Hunter::Outcome::Caught},
            {"escaped", h->outcome() == Hunter::Outcome::Escaped},
            {"props", props}};
}

json Search(const ActionManager& am) {
    FindItem* f = FindItem::intances;  // the search shown, until the scene goes
    if (!f) return nullptr;
    json strip = json::array(), items = json::array();
    for (auto& slot : f->PictureFind) strip.push_back(Name(FindItem::SpriteOf(slot)));
    for (int i = 0; i < static_cast<int>(f->buttons.size()); ++i) items.push_back(Name(f->ButtonSprite(i)));
    return {{"set", am.PictureActive}, {"strip", strip}, {"items", items}, {"found", f->click}};
}

json Cards(const ActionManager& am) {
    CardControl* c = CardControl::instance;
    Lycan* lycan = am.Lycan ? am.Lycan->GetComponent<Lycan>() : nullptr;
    if (!lycan || (!c && !Live(am.Lycan))) return nullptr;  // from its set's start until the scene goes
    json up = json::array(), faces = json::array();
    int cards = 0;
    // The set can be shown before the card control exists; the result then has 0 cards, 0 pairs
    // and no result instead of being null.
    if (c)
        for (auto& card : c->ListCard) {
            if (!card || !card->gameObject()->activeInHierarchy()) continue;
            ++cards;
            if (!card->ShowsBack()) {  // matched ones too, until they are taken off
                // Both lists grow together, so faces[i] belongs to the card whose ID is faceUp[i].
                up.push_back(card->ID);
                faces.push_back(card->faceIndex);
            }
        }
    return {{"layout", lycan->shown()},
            {"cards", cards},
            {"pairs", c ? c->count : 0},
            {"faceUp", up},
            {"faces", faces},
            {"result", c && c->Result}};
}

// Overload for the whole manager: asks all five readers and keeps the non-null answers, giving an
// empty object when no game reports.
json Live(const ActionManager& am) {
    json out = json::object();
    const std::pair<const char*, json> members[] = {{"roulette", Roulette(am)}, {"bodyguard", Orchard(am)},
                                                     {"hunter", Chase(am)},     {"seer", Search(am)},
                                                     {"lycan", Cards(am)}};
    for (const auto& [name, value] : members)
        if (!value.is_null()) out[name] = value;
    return out;
}

// The role games' figures as last seen, taken every frame of a scripted run (only a
// script reads them): a game that ends (its set hidden, its scene unloaded) keeps its
// last figures until the next role scene loads. Null before the first role scene.
struct RoleGamesSeen : mv::EngineModule {
    json last;
    void OnLateFrame() override {
        if (mv::AutomationDriver::InUse()) Take();
    }
    // Leaves the remembered figures untouched when the manager or the role scene is gone, which is
    // what lets them outlive the scene.
    void Take() {
        ActionManager* am = ActionManager::manager;
        if (!am || !mv::SceneManager::GetSceneByBuildIndex(2)) return;
        if (!last.is_object()) last = json::object();
        const json live = Live(*am);
        // Merges by member instead of assigning the whole object: if only "hunter" is live now, an
        // earlier "bodyguard" entry stays, while "hunter" is replaced entirely.
        for (auto it = live.begin(); it != live.end(); ++it) last[it.key()] = *it;
    }
};
RoleGamesSeen& Seen() { return mv::Engine::Get().Module<RoleGamesSeen>(); }
}  // namespace

void RegisterRoleGamesDump() {
    // Keeps the listener's id across calls, 0 meaning none yet, so registering again replaces the
    // listener instead of stacking a second one.
    static int sceneListener = 0;
    if (sceneListener) mv::SceneManager::RemoveListener(sceneListener);
    sceneListener = mv::SceneManager::AddSceneLoaded([](mv::Scene* scene, mv::LoadSceneMode) {
        if (scene && scene->buildIndex() == 2 && mv::Engine::Exists()) Seen().last = json::object();
    });
    mv::AutomationDriver::RegisterDumpSection("minigame", []() -> json {
        // Takes a fresh look first, so a script reading between two late-frame updates gets the
        // current state.
        Seen().Take();
        return Seen().last;
    });
}

}  // namespace moonvale

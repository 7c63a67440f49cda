#include "game/standin/StandInButton.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "game/core/ObjectQuery.h"

namespace moonvale {

mv::GameObject* MakeStandInButton(mv::Transform* parent, const std::string& name, std::function<void()> onClick) {
    mv::GameObject* go = mv::GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    go->AddComponent<StandInButton>()->onClick = std::move(onClick);
    return go;
}

namespace {
// "name" or a trailing path of names ("UiWin/btnCollectGold"), among active buttons.
bool PathEndsWith(mv::Transform* t, const std::string& path) {
    std::string rest = path;
    for (; t; t = t->parent()) {
        const std::string& name = t->gameObject()->name();
        if (rest == name) return true;
        if (rest.size() <= name.size() || rest.compare(rest.size() - name.size(), name.size(), name) != 0 ||
            rest[rest.size() - name.size() - 1] != '/')
            return false;
        rest.resize(rest.size() - name.size() - 1);
    }
    return false;
}

StandInButton* FindButton(const std::string& path) {
    for (StandInButton* b : FindObjectsOfType<StandInButton>())
        if (PathEndsWith(&b->transform(), path)) return b;
    return nullptr;
}

bool CmdTap(mv::CommandContext& c) {
    if (c.args.size() != 2) {
        c.error = "usage: tap NAME";
        return false;
    }
    StandInButton* button = FindButton(c.args[1]);
    if (!button || !button->interactable) {
        c.error = "tap: no active button " + c.args[1];
        return false;
    }
    button->Click();
    c.driver.RunFrames(1);
    return true;
}
}  // namespace

void RegisterStandInTap() { mv::AutomationDriver::RegisterCommand("tap", CmdTap); }

}  // namespace moonvale

#include "game/standin/StandInButton.h"

#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"

namespace moonvale {

mv::GameObject* MakeStandInButton(mv::Transform* parent, const std::string& name, std::function<void()> onClick) {
    mv::GameObject* go = mv::GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    go->AddComponent<StandInButton>()->onClick = std::move(onClick);
    return go;
}

namespace {
bool CmdTap(mv::CommandContext& c) {
    if (c.args.size() != 2) {
        c.error = "usage: tap NAME";
        return false;
    }
    mv::GameObject* go = mv::GameObject::Find(c.args[1]);
    StandInButton* button = go ? go->GetComponent<StandInButton>() : nullptr;
    if (!button || !button->interactable) {
        c.error = "tap: no active button " + c.args[1];
        return false;
    }
    button->Click();
    c.driver.RunFrames(1);
    return true;
}
// Registered at load time; the UI toolkit's own "tap" replaces this with the stand-in.
const bool kRegistered = (mv::AutomationDriver::RegisterCommand("tap", CmdTap), true);
}  // namespace

}  // namespace moonvale

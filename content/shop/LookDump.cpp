/*
 * Registers a "look" section that reads the live GameManager whenever the dump asks for it, so it
 * follows later changes; without a manager the section is null.
 */
#include "content/shop/LookDump.h"

#include "engine/automation/AutomationDriver.h"
#include "game/core/GameManager.h"

namespace moonvale {

namespace {
template <class T>
nlohmann::json NameOf(const std::shared_ptr<T>& p) {
    // An empty slot becomes JSON null and keeps its key in the dump.
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, mv::Texture>) return p->name();
    else return p->name;
}
}  // namespace

void RegisterLookDump() {
    mv::AutomationDriver::RegisterDumpSection("look", []() -> nlohmann::json {
        GameManager* gm = GameManager::Instance;
        if (!gm) return nullptr;
        return {{"Circle", NameOf(gm->Circle)}, {"Skin", NameOf(gm->Skin)},   {"Eye", NameOf(gm->Eye)},
                {"Mouth", NameOf(gm->Mouth)},   {"Hat", NameOf(gm->Hat)},     {"Hair", NameOf(gm->Hair)},
                {"Glass", NameOf(gm->Glass)}};
    });
}

}  // namespace moonvale

/*
 * Each call goes straight to the player data store, so PlayerDataManager::Instance must be set
 * first. Changes saturate instead of wrapping, and the top bar is signalled after the new balance
 * is written.
 */
#include "game/progress/Profile.h"

#include "engine/core/IntMath.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {
namespace {
PlayerDataManager& Store() { return *PlayerDataManager::Instance; }
void Notify(TypeItem item) {
    Store().actionUITop.Invoke(item);
}
}  // namespace

int Profile::GetGold() const { return Store().GetGold(); }
int Profile::GetKey() const { return Store().GetKey(); }

void Profile::AddGold(int goldBonus, const std::string& /*analytic*/) {
    Store().SetGold(mv::SaturatingAdd(Store().GetGold(), goldBonus));
    Notify(TypeItem::Coin);
}

void Profile::SpendGold(int goldSpend) {
    Store().SetGold(mv::SaturatingSub(Store().GetGold(), goldSpend));
    Notify(TypeItem::Coin);
}

void Profile::AddKey(int amount, const std::string& /*analytic*/) {
    Store().SetKey(mv::SaturatingAdd(Store().GetKey(), amount));
    // Exactly one key refreshes the bar; another amount changes the balance without a signal.
    if (amount == 1) Notify(TypeItem::Key);
}

}  // namespace moonvale

#include "game/ui/PopupNoInternet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Reachability.h"
#include "game/core/GamePause.h"
#include "game/services/ZephalRemoteConfig.h"

namespace moonvale {
namespace {

// The panel that tells the player the network is missing.
mv::GameObject* FirstChild(mv::GameObject* go) {
    auto& t = go->transform();
    return t.childCount() > 0 ? t.GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void PopupNoInternet::Awake() {
    timeCheckInternet = interval;  // the first check runs on the first frame
}

void PopupNoInternet::Update() {
    timeCheckInternet += mv::Time::unscaledDeltaTime();
    if (timeCheckInternet < timeToCheckInternet) return;
    timeCheckInternet = 0.f;
    Check();
}

void PopupNoInternet::Check() {
    if (!ZephalRemoteConfig::GetBoolConfig("config_check_internet", true)) {
        // Switched off while it held the game: let go rather than pause for good.
        if (GamePause::HeldBy(this)) {
            GamePause::Release(this);
            SetPanel(false);
        }
        return;
    }
    if (mv::Reachability::IsReachable()) {
        timeToCheckInternet = interval;
        SetPanel(false);
        GamePause::Release(this);  // only this guard's own pause
    } else {
        timeToCheckInternet = 1.f;
        SetPanel(true);
        GamePause::Hold(this);
    }
}

void PopupNoInternet::OnDestroy() { GamePause::Release(this); }

void PopupNoInternet::SetPanel(bool shown) {
    if (mv::GameObject* panel = FirstChild(gameObject())) panel->SetActive(shown);
}

bool PopupNoInternet::panelShown() const {
    mv::GameObject* panel = FirstChild(gameObject());
    return panel && panel->activeSelf();
}

}  // namespace moonvale

/*
 * Keeps the current gameplay session by value: opening one replaces whatever was held, and closing
 * resets the map key and level id to 0.
 */
#pragma once
#include "engine/core/Component.h"
#include "game/progress/IGameplayManager.h"

namespace moonvale {

class GamePlayManager : public mv::Component, public IGameplayManager {
public:
    void Awake() override;
    void OnDestroy() override;
    GameplaySession Current() const override { return session_; }
    void OpenSession(GameplaySession session) override { session_ = session; }
    void CloseSession() override { session_ = {}; }

private:
    GameplaySession session_;
};

}  // namespace moonvale

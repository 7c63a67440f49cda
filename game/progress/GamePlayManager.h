#pragma once
#include "engine/core/Component.h"
#include "game/progress/IGameplayManager.h"

namespace moonvale {

class GamePlayManager : public mv::Component, public IGameplayManager {
public:
    void Awake() override;
    void OnDestroy() override;
    GameplaySession Current() const override { return session_; }
    void OpenSession(GameplaySession session) override {
        session_ = session;
        ++sessionsOpened_;
    }
    // Sessions opened in this process: one for every level start (Play, a retry, a revive).
    static int SessionsOpened() { return sessionsOpened_; }
    void CloseSession() override { session_ = {}; }

private:
    GameplaySession session_;
    static inline int sessionsOpened_ = 0;
};

}  // namespace moonvale

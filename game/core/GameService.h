#pragma once
// Checks the analytics platform, then starts remote configuration, analytics
// settings and ad-revenue reporting.
#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace moonvale {

enum class VerifyFirebase { Verifying = 0, Done = 1, Error = 2 };

class GameService : public Singleton<GameService> {
public:
    static SingletonAttribute Marker() { return {"GameService", true}; }

    VerifyFirebase firebaseReady = VerifyFirebase::Verifying;
    bool FirebaseInitialized = false;
    bool IsLoadRemoteConfigSucces = false;

    void Start() override;

private:
    mv::Routine WaitForPlatform();
    void InitializeServices();
};

}  // namespace moonvale

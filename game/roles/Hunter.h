#pragma once
// The Hunter's mini-game "Catch the Wolf": watches the chase's two runners and
// ends the action once: caught (the hunter reaches or passes the wolf) or
// escaped (the wolf reaches its den). A time-out is the controller's loss;
// after it nothing here decides any more.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace moonvale {

class CriminalRun;
class Player;

class Hunter : public mv::Component {
public:
    static constexpr float kEndPose = 4.f;

    mv::Ref<CriminalRun> WolfModel;
    mv::Ref<Player> HunterModel;
    mv::Ref<mv::GameObject> WinObj, LoseObj;
    float checkDis = 0.2f;
    float scanTimer = 0.5f;
    bool Win = false;
    int count = 0;
    float timer = 0.f;

    void Start() override;
    void Update() override;

    void WolfModel_EndGame(bool result);
    mv::Routine Endgame(bool result);

    // The chase's outcome: none yet, caught, escaped, or timed out (the controller's loss).
    enum class Outcome { Running, Caught, Escaped, TimedOut };
    Outcome outcome() const { return outcome_; }

private:
    void Decide(Outcome o);
    Outcome outcome_ = Outcome::Running;
};

}  // namespace moonvale

#pragma once
// Plays an AnimatorController on a blocky figure: keeps the parameters, runs the
// state graph each frame, cross-fades between states and poses the rig's parts
// (children named HandLeft, Body, HandRight, LegLeft, LegRight, Head; their common
// parent, when it is not this object, is the pivot that bobs and leans).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigPose.h"
#include "engine/core/Component.h"

namespace mv {

struct RigClip;

class Animator : public Component {
public:
    float speed = 1.f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Unknown names (for that type) log a warning and change nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Jumps to a state at once, or fades into it.
    void Play(const std::string& state);
    void CrossFade(const std::string& state, float duration);

    const std::string& GetCurrentStateName() const;
    bool IsInTransition() const { return fadeDuration_ > 0.f; }
    // Time in the current state over its clip's length (past 1 while a loop repeats).
    float normalizedTime() const;
    // The variant playing in a state with several clips (the attacks).
    int currentVariant() const { return variant_; }
    const RigPose& pose() const { return pose_; }

    // Finds the rig's parts and records their rest pose (done at Awake and when
    // the parts were missing then).
    void Rebind();
    bool bound() const;

    void Awake() override;
    void Update() override;

private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    struct Bone {
        Ref<GameObject> object;
        glm::vec3 restPosition{0.f};
        glm::quat restRotation{1.f, 0.f, 0.f, 0.f};
    };
    Param* Find(const std::string& name, AnimatorParameterType type) const;
    Param* FindForWrite(const std::string& name, AnimatorParameterType type);
    // A transition with its names resolved once per controller, so that testing
    // it each frame compares pointers and indices, not strings.
    struct Resolved {
        const AnimatorTransition* transition;
        bool any;                   // from every state not in notFrom
        const AnimatorState* from;  // null for an unknown state (never left that way)
        const AnimatorState* to;
        std::vector<const AnimatorState*> notFrom;
        std::vector<int> params;  // each condition's parameter in params_, -1 when there is none
    };
    int ConditionParam(const AnimatorCondition& c) const;
    void Resolve();
    bool Holds(const AnimatorCondition& c, int param) const;
    // Whether a transition may leave that state at all (its source and target).
    static bool Leaves(const Resolved& r, const AnimatorState* state);
    // Whether it leaves now (exit time and conditions).
    bool Allows(const Resolved& t) const;
    const AnimatorTransition* NextTransition() const;
    void Enter(const AnimatorState& state, float fade);
    void Apply();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Resolved> resolved_;  // any-state transitions first, each group in the controller's order
    // Per state (by index in the controller), the transitions that may leave it, in that order.
    std::vector<std::vector<const Resolved*>> fromState_;
    const AnimatorState* state_ = nullptr;
    const RigClip* clip_ = nullptr;
    int variant_ = 0;
    double stateTime_ = 0.0;  // double: a looping state runs as long as the game does
    RigPose pose_, fadeFrom_;
    float fadeTime_ = 0.f, fadeDuration_ = 0.f;
    std::array<Bone, kRigPartCount> bones_;
    float figureHeight_ = 1.f;
};

}  // namespace mv

#pragma once
// The data of an animator's state graph: parameters, states (a clip, or variants of
// one picked by a float parameter, and a speed) and transitions with conditions.
#include <memory>
#include <string>
#include <vector>

namespace mv {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// Names are unique per type: a float and a trigger may share one ("Attack").
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    float defaultValue = 0.f;
};

// If / IfNot read a bool or trigger; Greater / Less / Equals / NotEqual a float or int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
};

struct AnimatorState {
    std::string name;
    // One clip, or variants chosen on entry by round(variantParameter).
    std::vector<std::string> clips;
    std::string variantParameter;
    float speed = 1.f;
};

struct AnimatorTransition {
    std::string from;  // kAnyState: from every state not listed in notFrom
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; a trigger among them is consumed
    float duration = 0.15f;                     // cross-fade, seconds
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalised time of the source state
    bool canTransitionToSelf = false;
    std::vector<std::string> notFrom;
};

struct AnimatorController {
    static inline const std::string kAnyState = "Any State";

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // earlier ones win; any-state ones first
    std::string defaultState;

    const AnimatorState* FindState(const std::string& name) const;
    // Problems of the graph (unknown states, clips or parameters); empty when sound.
    std::vector<std::string> Validate() const;

    // The figures' controller with the game's parameter names.
    static std::shared_ptr<const AnimatorController> Figure();
};

}  // namespace mv

// The animator driving the real figure rig (not a test figure).
#include <glm/gtc/quaternion.hpp>

#include "content/rig/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
// Plays the figure controller's clips on the prefab rig and measures how far chosen limbs turn.
// SetUp instantiates the prefab, adds an animator and gives it the controller, so each test starts
// with a bound figure. Each parameter is then switched on from the idle pose, and the limb's
// rotation is compared with that pose over the following frames.
class RigAnimationTest : public mvtest::EngineTest {
protected:
    GameObject* figure = nullptr;
    Animator* animator = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        figure = Instantiate(moonvale::Figure::Prefab());
        animator = figure->AddComponent<Animator>();
        animator->SetController(AnimatorController::Figure());
    }
    glm::quat PartRotation(const char* part) {
        return moonvale::Figure::Part(*figure, part)->transform().localRotation();
    }
    // The inverse of a times b is the turn that leads from a to b, so equal rotations give 0
    // degrees.
    static float Angle(glm::quat a, glm::quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }
};

struct ParamCase {
    const char* param;
    bool isTrigger;
    const char* part;   // a part that must leave its idle pose
    float minDegrees;   // by at least this much
};
}  // namespace

TEST_F(RigAnimationTest, FindsTheSixPartsUnderThePivot) {
    EXPECT_TRUE(animator->bound());
}

TEST_F(RigAnimationTest, ParametersMoveTheRealRigsParts) {
    const ParamCase cases[] = {
        {"Walk", false, "LegLeft", 10.f},
        {"Run", false, "LegRight", 10.f},
        {"Point", true, "HandRight", 30.f},
        {"Win", false, "HandLeft", 30.f},
    };
    for (const auto& c : cases) {
        // Return to idle and let it settle before sampling, or the reference pose would still hold
        // some of the previous case's clip.
        animator->Play("Idle");
        Frames(30);
        glm::quat idle = PartRotation(c.part);
        // A trigger is fired once, while a bool stays on for the whole measurement and has to be
        // cleared afterwards.
        if (c.isTrigger) animator->SetTrigger(c.param);
        else animator->SetBool(c.param, true);
        Frames(20);  // past the cross-fade, into the clip
        float moved = 0.f;
        for (int i = 0; i < 30; ++i) {  // the clip swings: take its widest point
            Frames(1);
            moved = std::max(moved, Angle(idle, PartRotation(c.part)));
        }
        EXPECT_GE(moved, c.minDegrees) << c.param << " on " << c.part << " in " << animator->GetCurrentStateName();
        // A bool left on would still be set when the next case goes back to idle.
        if (!c.isTrigger) animator->SetBool(c.param, false);
    }
}

/*
 * Builds a small figure by hand, drives its animation graph through named parameters and checks
 * the state reached and the pose of the parts. A test sets a bool, float or trigger, runs frames
 * so the Animator can react, then reads the state name, the transition flag or a part's local
 * rotation. A parameter change needs at least one frame before a new state is expected, while Play
 * switches at once. The reported name is already the target's during a fade, so IsInTransition
 * tells when the fade has ended.
 */
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigClips.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

// Angle in degrees between two rotations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product is made positive because q and -q are the same rotation, and capped at 1
    // because rounding could push it out of the range of acos and give NaN. A dot of 0.7071 gives
    // 45 degrees, doubled to 90.
    return glm::degrees(2.f * std::acos(std::min(1.f, std::fabs(glm::dot(a, b)))));
}

// A six-part figure of plain objects: root -> Pivot -> parts, as the rig is laid out.
class AnimatorTest : public mvtest::EngineTest {
protected:
    // Each call overwrites root and pivot, so a test that builds several figures destroys the old
    // root before the next call. The object names matter, since Part() finds them by path.
    Animator* MakeFigure() {
        root = GameObject::Create("Figure");
        pivot = GameObject::Create("Pivot");
        pivot->transform().SetParent(&root->transform());
        const std::pair<const char*, glm::vec3> parts[] = {
            {"HandLeft", {-0.5f, 0.6f, 0}}, {"Body", {0, 0.6f, 0}},     {"HandRight", {0.5f, 0.6f, 0}},
            {"LegLeft", {-0.2f, 0.2f, 0}},  {"LegRight", {0.2f, 0.2f, 0}}, {"Head", {0, 1.2f, 0}},
        };
        for (auto& [name, pos] : parts) {
            auto* g = GameObject::Create(name);
            g->transform().SetParent(&pivot->transform());
            g->transform().SetLocalPosition(pos);
        }
        auto* a = root->AddComponent<Animator>();
        a->SetController(AnimatorController::Figure());
        return a;
    }
    // The result of Find is used unchecked, so the name has to be one of the six parts and
    // MakeFigure must have run.
    Transform& Part(const char* name) { return GameObject::Find(std::string("Figure/Pivot/") + name)->transform(); }
    // Rounds up to whole frames at 60 a second: 0.5 gives 30 frames, 0.01 still gives one.
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.f))); }
    GameObject* root = nullptr;
    GameObject* pivot = nullptr;
};

TEST_F(AnimatorTest, FigureControllerIsConsistent) {
    EXPECT_EQ(AnimatorController::Figure()->Validate(), std::vector<std::string>{});
    // A copy, so the shared controller the other tests use keeps its transitions.
    AnimatorController broken = *AnimatorController::Figure();
    AnimatorTransition dance;
    dance.from = "Idle";
    dance.to = "Dance";
    dance.conditions = {{"Sing", ConditionMode::If, 0}};
    broken.transitions.push_back(dance);
    // One problem for the unknown state Dance and one for the unknown parameter Sing.
    EXPECT_EQ(broken.Validate().size(), 2u);
}

TEST_F(AnimatorTest, ParametersLeadToTheirStates) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {"Walk", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
        {"Move", [](Animator& a) { a.SetBool("Move", true); }, "Walk"},
        {"Run", [](Animator& a) { a.SetBool("Run", true); }, "Run"},
        {"Fall", [](Animator& a) { a.SetBool("Fall", true); }, "Fall"},
        {"Win", [](Animator& a) { a.SetBool("Win", true); }, "Win"},
        {"Lose", [](Animator& a) { a.SetBool("Lose", true); }, "Lose"},
        {"Witch", [](Animator& a) { a.SetTrigger("Witch"); }, "Hit"},
        {"Wolf", [](Animator& a) { a.SetTrigger("Wolf"); }, "Hit"},
        {"isRevival", [](Animator& a) { a.SetTrigger("isRevival"); }, "Cast"},
        {"Die", [](Animator& a) { a.SetBool("Die", true); }, "Die"},
        {"isAttack", [](Animator& a) { a.SetTrigger("isAttack"); }, "Attack"},
        {"Attack", [](Animator& a) { a.SetBool("Attack", true); }, "Attack"},
        {"Point", [](Animator& a) { a.SetTrigger("Point"); }, "Point"},
        {"Action", [](Animator& a) { a.SetTrigger("Action"); }, "Trick"},
        {"True", [](Animator& a) { a.SetTrigger("True"); }, "Happy"},
        {"Wrong", [](Animator& a) { a.SetTrigger("Wrong"); }, "Sad"},
        {"Run then stop", [](Animator& a) { a.SetBool("Run", true); }, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* a = MakeFigure();
        Frames(1);
        EXPECT_EQ(a->GetCurrentStateName(), "Idle");
        c.set(*a);
        Frames(1);
        EXPECT_TRUE(a->IsInTransition());
        if (std::string(c.what) == "Run then stop") {
            // Lets the fade into Run finish first, so the way back to Idle starts from a settled
            // state.
            Seconds(0.3f);
            a->SetBool("Run", false);
        }
        // Long enough for the fade to end, yet short enough that one-shot states such as Point,
        // with its 1.2 s clip, have not returned to Idle.
        Seconds(0.3f);
        EXPECT_EQ(a->GetCurrentStateName(), c.state);
        EXPECT_FALSE(a->IsInTransition());
        // Without this the earlier figures would stay in the scene under the same name and keep
        // animating.
        DestroyImmediate(root);
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndActionReturnsToIdle) {
    Animator* a = MakeFigure();
    a->SetTrigger("Point");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Point");
    Seconds(1.4f);  // the clip is 1.2 s
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    // A trigger still set after its first use would start Point again from Idle within this time.
    Seconds(2.f);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    // Set and cleared with no frame between, so no update sees the trigger.
    a->SetTrigger("Point");
    a->ResetTrigger("Point");
    Frames(2);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsInterruptAndDeathHoldsUntilRevival) {
    Animator* a = MakeFigure();
    a->SetBool("Run", true);
    Seconds(0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "Run");
    // Run stays true here: Win has to take over without the running state being left first.
    a->SetBool("Win", true);
    Seconds(0.3f);
    EXPECT_EQ(a->GetCurrentStateName(), "Win");
    a->SetBool("Die", true);
    Seconds(0.3f);
    EXPECT_EQ(a->GetCurrentStateName(), "Die");
    a->SetTrigger("Point");  // a dead figure does not point
    Seconds(5.f);
    EXPECT_EQ(a->GetCurrentStateName(), "Die");
    EXPECT_GT(AngleBetween(pivot->transform().localRotation(), glm::quat(1, 0, 0, 0)), 80.f);  // lies on its back
    a->SetBool("Die", false);
    // The Point set while dead may still be pending; the reset clears it so that it cannot fire
    // after the revival.
    a->SetTrigger("Point");
    a->ResetTrigger("Point");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Revive");
    // Both flags were held through death and would lead away from Idle once Revive ends.
    a->SetBool("Win", false);
    a->SetBool("Run", false);
    Seconds(1.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    EXPECT_LT(AngleBetween(pivot->transform().localRotation(), glm::quat(1, 0, 0, 0)), 5.f);
}

TEST_F(AnimatorTest, AttackVariantFollowsTheFloatAndRepeatsWhileAttackIsHeld) {
    Animator* a = MakeFigure();
    // Starts at 2 and changes every time, so neither the default value nor the previous variant
    // can pass for the new one. The float is set before the trigger because the variant is chosen
    // on entry, and each new attack cuts into the one before.
    for (int variant : {2, 0, 1}) {
        a->SetFloat("Attack", static_cast<float>(variant));
        a->SetTrigger("isAttack");
        Frames(1);
        EXPECT_EQ(a->GetCurrentStateName(), "Attack");
        EXPECT_EQ(a->currentVariant(), variant);
    }
    // This bool shares its name with the float above; a parameter is told apart by its type as
    // well.
    a->SetBool("Attack", true);
    Seconds(3.f);
    EXPECT_EQ(a->GetCurrentStateName(), "Attack");
    a->SetBool("Attack", false);
    Seconds(1.f);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsAndChangesNothing) {
    Animator* a = MakeFigure();
    a->SetBool("Jump", true);
    EXPECT_TRUE(Debug::Contains("no bool parameter 'Jump'"));
    // Walk and Run exist as bools, so these two calls test the type check rather than the name.
    a->SetFloat("Walk", 1.f);
    EXPECT_TRUE(Debug::Contains("no float parameter 'Walk'"));
    a->SetTrigger("Run");
    EXPECT_TRUE(Debug::Contains("no trigger parameter 'Run'"));
    Seconds(0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(a->GetBool("Walk"));
    a->Play("Dance");
    EXPECT_TRUE(Debug::Contains("no state 'Dance'"));
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PointRaisesTheRightHandThroughACrossFade) {
    Animator* a = MakeFigure();
    Seconds(0.5f);
    const glm::quat idleRot = Part("HandRight").localRotation();
    const glm::vec3 idlePos = Part("HandRight").localPosition();
    a->SetTrigger("Point");
    Frames(1);
    // Five frames in all, about 0.08 s after the trigger. The assertion below makes sure the fade
    // is still running, or the angle would say nothing about blending.
    Frames(4);  // mid-fade: part of the way up
    ASSERT_TRUE(a->IsInTransition());
    const float midAngle = AngleBetween(Part("HandRight").localRotation(), idleRot);
    Seconds(0.4f);
    const float raised = AngleBetween(Part("HandRight").localRotation(), idleRot);
    EXPECT_GT(raised, 70.f);
    EXPECT_GT(midAngle, 1.f);
    EXPECT_LT(midAngle, raised);
    EXPECT_GT(Part("HandRight").localPosition().y, idlePos.y);  // swings up about the shoulder
    EXPECT_GT(Part("HandRight").localPosition().z, idlePos.z + 0.1f);
    EXPECT_LT(AngleBetween(Part("HandLeft").localRotation(), glm::quat(1, 0, 0, 0)), 10.f);
}

TEST_F(AnimatorTest, PlayJumpsAndSpeedScalesTime) {
    Animator* a = MakeFigure();
    a->SetBool("Walk", true);  // else the graph leaves Walk for Idle at once
    a->Play("Walk");
    EXPECT_EQ(a->GetCurrentStateName(), "Walk");
    EXPECT_FALSE(a->IsInTransition());
    a->speed = 2.f;
    Seconds(0.2f);
    // Twelve frames at double speed advance 0.4 s through a 0.8 s cycle, which is 0.5. One frame
    // is worth about 0.042, so the tolerance also catches a count that is off by one.
    EXPECT_NEAR(a->normalizedTime(), 2.f * 0.2f / 0.8f, 0.03f);
    a->speed = 0.f;
    const glm::quat frozen = Part("LegLeft").localRotation();
    Seconds(0.3f);
    EXPECT_LT(AngleBetween(Part("LegLeft").localRotation(), frozen), 1e-3f);
}

TEST_F(AnimatorTest, EveryClipMovesTheRig) {
    const RigPose rest;
    for (const char* name : {"Idle", "Walk", "Run", "Point", "Attack0", "Attack1", "Attack2", "Hit", "Die", "Fall",
                             "Win", "Lose", "Happy", "Sad", "Cast", "Revive", "Trick", "Prowl"}) {
        SCOPED_TRACE(name);
        const RigClip* clip = RigClips::Find(name);
        ASSERT_NE(clip, nullptr);
        float moved = 0.f;
        // Samples the clip at eighths of its length, since a looping clip may match the rest pose
        // at its ends. The length must be above zero or t would never advance.
        for (float t = 0.f; t <= clip->length; t += clip->length / 8.f) {
            const RigPose p = RigClips::Sample(*clip, t);
            for (int i = 0; i < kRigPartCount; ++i)
                moved = std::max({moved, AngleBetween(p.parts[i].rotation, rest.parts[i].rotation),
                                  100.f * glm::length(p.parts[i].offset)});
        }
        EXPECT_GT(moved, 0.5f);
    }
}

}  // namespace

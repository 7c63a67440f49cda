// The player's movement controllers: drag to walk, slide and glide, the start
// delays, and the inverted two-style component.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/VirtualCamera.h"
#include "game/movement/MoveAround.h"
#include "game/movement/MoveInX.h"
#include "game/movement/SelectMove.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Drives the movement components frame by frame with simulated touches, then compares their
// velocity, the figure's position and the active flags with values worked out by hand. The fixture
// gives each test a clean input state, a 1080 x 1920 screen and a floor, and Figure() adds a
// character for a component to move. A test assigns the component's references before its first
// frame, then alternates one fed input event with one frame, because the expected speeds are
// per-frame finger distances. The MoveAround speed tests run once per entry of kSpeeds, so their
// expectations scale with the speed.
class MovementTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mv::Input::Reset();
        mv::Input::SetScreenSize({1080, 1920});
        auto* floor = mv::GameObject::Create("Floor");
        // A box 1 unit high centred at y = -0.5 has its top at y = 0, the height the figures stand
        // on.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<mv::BoxCollider>()->size = {200, 1, 200};
    }
    void TearDown() override {
        mv::Input::Reset();
        EngineTest::TearDown();
    }
    mv::CharacterController* Figure() {
        auto* go = mv::GameObject::Create("Player");
        // The figure starts 0.05 above the floor. With height 1.9 and centre 0.95 its shape runs
        // from the object's origin up to 1.9, so the origin is at the feet.
        go->transform().SetPosition({0, 0.05f, 0});
        auto* cc = go->AddComponent<mv::CharacterController>();
        cc->radius = 0.35f;
        cc->height = 1.9f;
        cc->center = {0, 0.95f, 0};
        return cc;
    }
    // The expected velocities and frame counts assume 60 frames a second; another frame length
    // would shift them all.
    static constexpr float kDt = 1.f / 60.f;
};

// The move-around speed the game runs with (the component's own, which the level scene
// keeps) and the one CheckSpeed() picks when a scene calls it (10 without the lobby's Check).
struct SpeedCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    // True makes MoveAroundOf() call CheckSpeed() first; false leaves the component's own speed in
    // place.
    bool checkSpeed;
    float speed;
};
const SpeedCase kSpeeds[] = {{"Shipped", false, 600.f}, {"CheckSpeed", true, 10.f}};

class MoveAroundSpeedTest : public MovementTest, public ::testing::WithParamInterface<SpeedCase> {
protected:
    // The speed is checked with EXPECT, not ASSERT, because a GoogleTest ASSERT can't be used in a
    // function that returns a value.
    MoveAround* MoveAroundOf(mv::CharacterController* player) {
        auto* move = mv::GameObject::Create("MoveAround")->AddComponent<MoveAround>();
        move->Player = player;
        if (GetParam().checkSpeed) move->CheckSpeed();
        EXPECT_FLOAT_EQ(move->CurrrentSpeed, GetParam().speed);
        return move;
    }
    // Absolute error allowed for a speed-proportional figure.
    float Tol() const { return 1e-5f * GetParam().speed; }
};

TEST_P(MoveAroundSpeedTest, FollowsTheFingersSpeedAndStopsDeadOnRelease) {
    mv::CharacterController* player = Figure();
    MoveAround* move = MoveAroundOf(player);
    // A move of 540 on a 1080-wide screen is 0.5, so the target is 300 at speed 600 and 5 at speed
    // 10.
    const float target = 0.5f * GetParam().speed;  // half the screen's width a frame
    Frames(100);  // past the start delay: the figure is shown
    // The press gets a frame of its own, so the next move is measured from x = 0 and counts as the
    // full 540 pixels.
    mv::Input::FeedPress({0.f, 600.f});
    Frames(1);
    // The x target is approached at lerpTime x frame time.
    mv::Input::FeedMove({540.f, 600.f});
    Frames(1);
    // One step from rest covers 1/60 of the way to the target: 300 / 60 = 5 at speed 600.
    EXPECT_NEAR(move->currentMovement.x, target * kDt, Tol());
    EXPECT_NEAR(move->currentMovement.z, 0.f, 1e-6f);
    float x = target * kDt;
    // Each pass moves the finger another 540 pixels, up to 2700, so the target stays the same
    // while the velocity closes 1/60 of the remaining gap: 5, then 5 + 295 / 60 = 9.92, and so on
    // at speed 600.
    for (int i = 0; i < 4; ++i) {
        mv::Input::FeedMove({540.f + 540.f * static_cast<float>(i + 1), 600.f});
        Frames(1);
        x += (target - x) * kDt;
    }
    EXPECT_NEAR(move->currentMovement.x, x, Tol());
    EXPECT_GT(player->transform().position().x, 0.f);
    EXPECT_TRUE(move->Moving());
    // The release is at the last dragged position, so it adds no finger movement of its own.
    mv::Input::FeedRelease({2700.f, 600.f});
    Frames(1);
    // Compared exactly with zero: the velocity is cleared on release, not eased down.
    EXPECT_EQ(move->currentMovement, glm::vec3(0.f));
    glm::vec3 stopped = player->transform().position();
    Frames(5);
    EXPECT_NEAR(player->transform().position().x, stopped.x, 1e-5f);
    EXPECT_FALSE(move->Moving());
}

TEST_P(MoveAroundSpeedTest, DepthIsTwiceTheSpeed) {
    mv::CharacterController* player = Figure();
    MoveAround* move = MoveAroundOf(player);
    // Two frames are far short of the start delay, so the figure is still hidden. The test
    // therefore reads currentMovement and not the position.
    Frames(2);
    mv::Input::FeedPress({540.f, 0.f});
    Frames(1);
    mv::Input::FeedMove({540.f, 480.f});  // a quarter of the height
    Frames(1);
    // 480 of 1920 is 0.25, so at speed 600 one step gives 0.25 x 600 x 2 / 60 = 5.
    EXPECT_NEAR(move->currentMovement.z, 0.25f * GetParam().speed * 2.f * kDt, Tol());
}

INSTANTIATE_TEST_SUITE_P(Speeds, MoveAroundSpeedTest, ::testing::ValuesIn(kSpeeds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, MoveAroundShowsThePlayerAfterItsStartDelay) {
    mv::CharacterController* player = Figure();
    auto* move = mv::GameObject::Create("MoveAround")->AddComponent<MoveAround>();
    move->Player = player;
    Frames(1);
    EXPECT_FALSE(player->gameObject()->activeSelf());
    // 84 frames after the first make 85, about 1.42 s, and the game has not started; 12 more make
    // 97, about 1.62 s, and it has. The delay must end between the two.
    Frames(static_cast<int>(1.4f * 60));
    EXPECT_FALSE(move->StartGame);
    Frames(12);
    EXPECT_TRUE(move->StartGame);
    EXPECT_TRUE(player->gameObject()->activeSelf());
}

TEST_F(MovementTest, SideStepSwitchesCamerasShowsThePlayerLaterAndGlides) {
    mv::CharacterController* player = Figure();
    auto* cam1 = mv::GameObject::Create("Cam1")->AddComponent<mv::VirtualCamera>();
    auto* cam2 = mv::GameObject::Create("Cam2")->AddComponent<mv::VirtualCamera>();
    auto* move = mv::GameObject::Create("MoveInX")->AddComponent<MoveInX>();
    move->Player = player;
    move->Cam1 = cam1;
    move->Cam2 = cam2;
    Frames(1);
    EXPECT_TRUE(cam1->gameObject()->activeSelf());
    EXPECT_FALSE(cam2->gameObject()->activeSelf());
    EXPECT_FALSE(player->gameObject()->activeSelf());
    // With the first frame this is about 1.57 s: the cameras have switched, but the player is
    // still hidden.
    Frames(static_cast<int>(1.55f * 60));
    EXPECT_FALSE(cam1->gameObject()->activeSelf());
    EXPECT_TRUE(cam2->gameObject()->activeSelf());
    EXPECT_FALSE(player->gameObject()->activeSelf()) << "the player shows only at 2.7 s";
    // Brings the total to about 2.77 s, just past the player's own delay.
    Frames(static_cast<int>(1.2f * 60));
    ASSERT_TRUE(player->gameObject()->activeSelf());

    mv::Input::FeedPress({400.f, 600.f});
    Frames(1);
    // 30 pixels in one frame, smoothed from rest, give 30 x 10 / 60 = 5.
    mv::Input::FeedMove({430.f, 600.f});
    Frames(1);
    // Pixels of the 1080-wide reference per frame, smoothed at speedVel x frame time.
    EXPECT_NEAR(move->velocity.x, 30.f * 10.f * kDt, 1e-3f);
    mv::Input::FeedRelease({430.f, 600.f});
    // The release frame runs before x is sampled, so any later gain comes from gliding and not
    // from the drag.
    Frames(1);
    float x = player->transform().position().x;
    Frames(3);
    EXPECT_GT(player->transform().position().x, x) << "it glides on after the finger lifts";
    Frames(120);
    x = player->transform().position().x;
    Frames(5);
    EXPECT_NEAR(player->transform().position().x, x, 1e-3f) << "and comes to rest";
}

TEST_F(MovementTest, SelectMoveDragsTheOtherWay) {
    auto* go = mv::GameObject::Create("SelectMove");
    auto* cc = go->AddComponent<mv::CharacterController>();
    cc->radius = 0.3f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    auto* select = go->AddComponent<SelectMove>();
    Frames(1);
    // The two positioning methods place the object at fixed points, one per movement style, so the
    // positions are compared exactly.
    select->PositionAround();
    EXPECT_EQ(go->transform().position(), glm::vec3(0, 0, 4));
    select->PositiononX();
    EXPECT_EQ(go->transform().position(), glm::vec3(-0.5f, 0, -3.8f));
    mv::Input::FeedPress({500.f, 500.f});
    engine->RunFrames(1);
    // MoveAround() is called by hand after each frame, so that it sees the input of that frame.
    select->MoveAround();
    mv::Input::FeedMove({560.f, 540.f});
    engine->RunFrames(1);
    select->MoveAround();
    // The finger moves +60 and +40, and the velocity comes out negative on both axes: -60 x 2 / 60
    // = -2 and -40 x 2 / 60 = -1.33.
    EXPECT_NEAR(select->velocity.x, -60.f * 2.f * kDt, 1e-3f);
    EXPECT_NEAR(select->velocity.z, -40.f * 2.f * kDt, 1e-3f);
}

}  // namespace

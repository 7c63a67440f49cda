// The render components work headless: no GL, only their simulation.
#include "engine/core/GameObject.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureScroll.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

// Frames advances the engine in steps of 1/60 s, so the frame counts below are times: 30 frames
// make 0.5 s and 60 make 1 s.
class RenderComponentsTest : public mvtest::EngineTest {
protected:
    // With the rate at zero, particles come only from the burst, so tests can expect exact counts.
    // The cycle (30 frames) is shorter than a particle's life (60 frames), which lets them tell
    // the end of emission from the death of particles.
    ParticleSystem* Burst(int count, bool looping) {
        auto* ps = GameObject::Create("Splash")->AddComponent<ParticleSystem>();
        ps->burstCount = count;
        ps->rateOverTime = 0.f;
        ps->looping = looping;
        ps->duration = 0.5f;
        ps->startLifetime = 1.f;
        return ps;
    }
};

TEST_F(RenderComponentsTest, BurstEmitsOnceAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* ps = Burst(40, false);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 40);
    Frames(40);  // past the 0.5 s cycle: no longer emitting, particles still alive
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 40);
    Frames(30);  // past the 1 s lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(RenderComponentsTest, LoopingRepeatsTheBurstAndRateEmitsOverTime) {
    ParticleSystem* looping = Burst(10, true);
    looping->maxParticles = 1000;
    // Frame 31 is one past the 30-frame cycle, so two bursts of 10 are out and the first is still
    // within its 60-frame life.
    Frames(31);  // the second cycle has begun
    EXPECT_EQ(looping->particleCount(), 20);
    ParticleSystem* stream = Burst(0, true);
    stream->rateOverTime = 60.f;
    // At 60 a second, one second should leave about 60 particles. The long life keeps them from
    // dying during the count.
    stream->startLifetime = 10.f;
    Frames(60);
    EXPECT_NEAR(stream->particleCount(), 60, 1);
}

TEST_F(RenderComponentsTest, StopClearAndMaxParticles) {
    ParticleSystem* ps = Burst(50, true);
    // The cap is below the burst size, so 20 of the 50 particles find no room.
    ps->maxParticles = 30;
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // This makes 32 frames in all, past the cycle's end but short of the 60-frame life.
    Frames(31);
    EXPECT_EQ(ps->particleCount(), 30) << "stopping does not emit again, nor kill live particles early";
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Clear has emptied the system without a frame passing; Play must begin a new cycle for the
    // burst to come out again.
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(RenderComponentsTest, GravityPullsDownAndColourFadesOverLife) {
    ParticleSystem* ps = Burst(5, false);
    // Without a start speed, gravity alone moves the particles.
    ps->startSpeed = 0.f;
    ps->gravityModifier = 1.f;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {1, 0, 0, 0};
    Frames(30);
    // ASSERT rather than EXPECT, because the next line indexes the first particle.
    ASSERT_EQ(ps->particleCount(), 5);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.y, -0.5f * 9.81f * 0.25f, 0.1f);  // half a second of free fall
    // Halfway through a 1 s life, alpha has gone halfway from 1 to 0; the tolerance is just over
    // one frame's change (1/60).
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
}

struct BrainRig {
    Camera* cam;
    CameraBrain* brain;
    VirtualCamera* a;
    VirtualCamera* b;
};

// The brain shares its object with the camera, and tests read the result from that camera. The two
// virtual cameras differ by 10 in x and 40 in field of view, so blend progress can be read off
// directly. The higher-priority one starts deactivated, leaving the other to go live first.
BrainRig MakeRig() {
    BrainRig r;
    GameObject* go = GameObject::Create("Main Camera");
    r.cam = go->AddComponent<Camera>();
    r.brain = go->AddComponent<CameraBrain>();
    auto vcam = [](const char* n, glm::vec3 p, float fov, int prio) {
        GameObject* o = GameObject::Create(n);
        o->transform().SetPosition(p);
        auto* v = o->AddComponent<VirtualCamera>();
        v->fieldOfView = fov;
        v->priority = prio;
        return v;
    };
    r.a = vcam("CameraAround", {0, 10, 0}, 40.f, 10);
    r.b = vcam("CameraRun", {10, 10, 0}, 80.f, 20);
    r.b->Deactivate();
    return r;
}

TEST_F(RenderComponentsTest, BrainCutsToTheFirstVirtualCameraThenBlendsEaseInOut) {
    BrainRig r = MakeRig();
    Frames(1);
    // With no earlier live camera to blend from, the first one applies in full after a single
    // frame.
    EXPECT_EQ(r.brain->liveCamera(), r.a);
    EXPECT_FLOAT_EQ(r.cam->transform().position().x, 0.f);
    EXPECT_FLOAT_EQ(r.cam->fieldOfView, 40.f);
    r.b->Activate();  // higher priority takes over with a 0.5 s blend
    // 15 of the blend's 30 frames: a symmetric ease is at exactly one half here, giving x = 5 and
    // a field of view of 60.
    Frames(15);
    EXPECT_TRUE(r.brain->isBlending());
    EXPECT_NEAR(r.cam->transform().position().x, 5.f, 0.05f);
    EXPECT_NEAR(r.cam->fieldOfView, 60.f, 0.1f);
    Frames(3);  // the ease is slower near its ends than a straight line
    // A straight line would add 1 in these three frames. An ease is steeper in the middle, so the
    // gain must lie between 1 and 1.5; a smoothstep at 0.6 gives 0.648, a gain of 1.48.
    EXPECT_LT(r.cam->transform().position().x - 5.f, 10.f * 3.f / 30.f * 1.5f);
    EXPECT_GT(r.cam->transform().position().x - 5.f, 10.f * 3.f / 30.f);
    Frames(15);
    EXPECT_FALSE(r.brain->isBlending());
    EXPECT_FLOAT_EQ(r.cam->transform().position().x, 10.f);
    EXPECT_FLOAT_EQ(r.cam->fieldOfView, 80.f);
    r.b->gameObject()->SetActive(false);  // deactivating the object works like Deactivate
    Frames(31);
    EXPECT_EQ(r.brain->liveCamera(), r.a);
    EXPECT_FLOAT_EQ(r.cam->transform().position().x, 0.f);
}

TEST_F(RenderComponentsTest, VirtualCameraFollowsAndLooksAt) {
    BrainRig r = MakeRig();
    GameObject* target = GameObject::Create("Suspect");
    target->transform().SetPosition({0, 0, 20});
    r.a->follow = target;
    r.a->followOffset = {0, 5, -10};
    r.a->lookAt = target;
    Frames(1);
    // The target is unrotated, so the offset simply adds: (0, 0, 20) + (0, 5, -10) = (0, 5, 10).
    // Looking from there to the target gives the direction (0, -5, 10).
    EXPECT_NEAR(glm::length(r.cam->transform().position() - glm::vec3(0, 5, 10)), 0.f, 1e-4f);
    glm::vec3 want = glm::normalize(glm::vec3(0, -5, 10));
    EXPECT_NEAR(glm::length(r.cam->transform().forward() - want), 0.f, 1e-4f);
}

TEST_F(RenderComponentsTest, BillboardFacesTheWayTheMainCameraLooks) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    camGo->transform().SetEulerAngles({44, 30, 0});
    GameObject* label = GameObject::Create("Label");
    // Off to the side of the camera, so turning towards the camera's position would give a
    // different direction from copying its view direction.
    label->transform().SetPosition({3, 0, 9});
    label->AddComponent<Billboard>();
    Frames(1);
    EXPECT_NEAR(glm::length(label->transform().forward() - camGo->transform().forward()), 0.f, 1e-4f);
    // Forward alone would leave roll unchecked.
    EXPECT_NEAR(glm::length(label->transform().up() - camGo->transform().up()), 0.f, 1e-4f);
}

TEST_F(RenderComponentsTest, TextureScrollMovesAndWrapsTheOffset) {
    GameObject* water = GameObject::Create("Water");
    auto* r = water->AddComponent<MeshRenderer>();
    r->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    water->AddComponent<TextureScroll>()->speed = {0.5f, -0.25f};
    Frames(60);
    EXPECT_NEAR(r->material()->mainTextureOffset.x, 0.5f, 1e-3f);
    // One second at -0.25 gives -0.25, which wraps up to 0.75 rather than staying negative.
    EXPECT_NEAR(r->material()->mainTextureOffset.y, 0.75f, 1e-3f);
    Frames(110);  // 170 frames: 1 + 5/12 of a turn, wrapped back into [0, 1)
    float x = r->material()->mainTextureOffset.x;
    EXPECT_GE(x, 0.f);
    EXPECT_LT(x, 1.f);
    EXPECT_NEAR(x, 50.f / 120.f, 1e-3f);
}

TEST(AppEventsTest, ListenersReceiveEventsUntilRemoved) {
    // The listeners and the paused state are static and outlast a test, so start from an empty
    // list.
    AppEvents::Clear();
    std::vector<AppEvent> got;
    int id = AppEvents::AddListener([&](AppEvent e) { got.push_back(e); });
    AppEvents::Raise(AppEvent::BackPressed);
    AppEvents::Raise(AppEvent::Pause);
    EXPECT_TRUE(AppEvents::paused());
    AppEvents::Raise(AppEvent::Resume);
    EXPECT_FALSE(AppEvents::paused());
    // The listener holds a reference to the local vector, so it must be gone before this test
    // returns. The event raised next must not show up in the list.
    AppEvents::RemoveListener(id);
    AppEvents::Raise(AppEvent::Background);
    EXPECT_EQ(got, (std::vector<AppEvent>{AppEvent::BackPressed, AppEvent::Pause, AppEvent::Resume}));
}

}  // namespace

/*
 * Checks ray and overlap queries, trigger messages, the character controller and rigid bodies
 * against scenes of simple shapes with known dimensions. Make places a named object with one
 * collider, and the expected distances follow from its size and position. Queries are often made
 * straight after a change, with no frame in between, while triggers and bodies need frames to run.
 * Listener records the messages an object receives so that their number and order can be compared.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

class PhysicsTest : public mvtest::EngineTest {
protected:
    // Position and layer are set before the collider is added. The expected values rely on default
    // sizes: a unit box at z 5 is hit at 4.5, and a sphere of radius 0.5 at z 4 is hit at 3.5.
    template <class C = BoxCollider>
    C* Make(const std::string& name, glm::vec3 pos, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
    BoxCollider* Floor() {
        // Half of its height of 1 lies below this centre, which puts the walking surface at y 0.
        auto* floor = Make("Floor", {0, -0.5f, 0});
        floor->size = {40, 1, 40};
        return floor;
    }
    static Ray Forward(glm::vec3 from = {0, 0, 0}) { return {from, {0, 0, 1}}; }
};

// Records the physics messages an object receives.
class Listener : public Component {
public:
    // Entries are kept in order of arrival and never merged, so a repeated enter or exit would
    // show up.
    std::vector<std::string> log;
    std::vector<ControllerHit> hits;
    void OnTriggerEnter(Collider* other) override { log.push_back("enter " + other->name()); }
    void OnTriggerExit(Collider* other) override { log.push_back("exit " + other->name()); }
    void OnControllerColliderHit(const ControllerHit& hit) override { hits.push_back(hit); }
};

// One row gives the layer of the target, the mask and reach of the ray, and whether a hit is
// expected.
struct RayCase {
    const char* what;
    int layer;
    int mask;
    float maxDistance;
    bool hits;
};

TEST_F(PhysicsTest, RayHitsOnlyLayersOfTheMaskWithinTheDistance) {
    // A mask has one bit per layer: layer 5 is 1 << 5. The default mask leaves out layer 2, and
    // layer 31 uses the top bit of the int, so AllLayers must include that bit too. The reaches 4
    // and 4.6 lie on either side of the box's near face at 4.5.
    const RayCase cases[] = {
        {"default layer, default mask", 0, Physics::DefaultRaycastLayers, Physics::kInfinity, true},
        {"Ignore Raycast layer, default mask", 2, Physics::DefaultRaycastLayers, Physics::kInfinity, false},
        {"Ignore Raycast layer, all layers", 2, Physics::AllLayers, Physics::kInfinity, true},
        {"layer 5 in its own mask", 5, 1 << 5, Physics::kInfinity, true},
        {"layer 5, mask of layer 4 only", 5, 1 << 4, Physics::kInfinity, false},
        {"layer 31, all layers", 31, Physics::AllLayers, Physics::kInfinity, true},
        {"beyond the maximum distance", 0, Physics::AllLayers, 4.f, false},
        {"just within the maximum distance", 0, Physics::AllLayers, 4.6f, true},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = Make("Target", {0, 0, 5}, c.layer);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(Forward(), hit, c.maxDistance, c.mask), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit.collider, box);
            EXPECT_EQ(hit.gameObject, box->gameObject());
            EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
            EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
            EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
        }
        // No frame runs inside this loop, so a deferred Destroy would leave this box in the way of
        // the next row's ray.
        DestroyImmediate(box->gameObject());
    }
}

TEST_F(PhysicsTest, RayReportsTheClosestOfSeveralColliders) {
    // The farthest collider is created first, so an answer that followed creation order instead of
    // distance would be wrong.
    Make("Far", {0, 0, 10});
    // Nearest to the ray's origin, but on the layer the default mask skips. The second ray, with
    // all layers, must return it.
    auto* nearIgnored = Make("Ignored", {0, 0, 2}, Physics::kIgnoreRaycastLayer);
    auto* mid = Make<SphereCollider>("Mid", {0, 0, 4});
    Make<CapsuleCollider>("Back", {0, 0, 7});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(hit.collider, mid);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Forward(), hit, Physics::kInfinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider, nearIgnored);
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsPoseAndScale) {
    auto* box = Make("Box", {0, 0, 5});
    RaycastHit hit;
    // No frame runs in this test, so each ray has to pick up the change made just before it. The
    // near face is now at 8 - 0.5 = 7.5.
    box->transform().SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // The scaled depth is 1 * 4 = 4, so the near face is at 8 - 2 = 6.
    box->transform().SetLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.distance, 6.f, 1e-3f);
    // Size and scale multiply: 2 * 4 = 8 deep, so the near face is at 8 - 4 = 4.
    box->size = {1, 1, 2};  // a field changed at run time
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    // The offset is scaled as well: -0.5 * 4 = -2 moves the middle to z 6 and the near face to 2.
    box->center = {0, 0, -0.5f};  // in local (scaled) units
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.distance, 2.f, 1e-3f);
    // At x 3 the box spans 2.5 to 3.5, so the ray along x 0 passes it by.
    box->transform().SetPosition({3, 0, 8});
    EXPECT_FALSE(Physics::Raycast(Forward()));
}

TEST_F(PhysicsTest, RayFromACameraThroughTheScreenCentreHitsWhatItLooksAt) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    auto* box = Make("Suspect", {0, 0, 0});
    RaycastHit hit;
    const glm::ivec2 size = cam->pixelSize();
    // Half the pixel size is the middle of the screen. The camera stands at z -10 and looks along
    // +Z, so this ray meets the box at the origin, while one from the screen's corner misses it.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(glm::vec2(size) * 0.5f), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({1.f, 1.f})));
}

TEST_F(PhysicsTest, MeshColliderIsHitOnItsTriangles) {
    auto* mc = Make<MeshCollider>("Ground", {0, 0, 0});
    // Assigned after the collider was added, so the next query must take up the new mesh.
    mc->mesh = Mesh::Plane({10, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{2, 5, 2}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, mc);
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
    // The plane reaches only 5 from its middle, so a ray down at x 20 finds no triangle.
    EXPECT_FALSE(Physics::Raycast({{20, 5, 2}, {0, -1, 0}}));
}

TEST_F(PhysicsTest, SphereOverlapFindsTouchedCollidersOnTheMaskOnly) {
    auto* a = Make<SphereCollider>("A", {0, 0, 0}, 0);
    // Its near face is at 1.4 - 0.5 = 0.9, just inside the query radius of 1, although its centre
    // is outside.
    auto* b = Make("B", {1.4f, 0, 0}, 3);
    Make("Far", {5, 0, 0}, 0);
    auto* trig = Make<SphereCollider>("Trigger", {0, 1.2f, 0}, 0);
    // Overlap queries report triggers too. This sphere reaches down to 1.2 - 0.5 = 0.7 and is
    // therefore touched.
    trig->isTrigger = true;

    // Sorting both sides by address makes the comparison independent of the order in which the
    // query returns colliders.
    auto sorted = [](std::vector<Collider*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(Physics::OverlapSphere({0, 0, 0}, 1.f)), sorted({a, b, trig}));
    // Clears only the bit of layer 3, which drops B and keeps the two colliders on layer 0.
    EXPECT_EQ(sorted(Physics::OverlapSphere({0, 0, 0}, 1.f, ~(1 << 3))), sorted({a, trig}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.f, 1 << 3), std::vector<Collider*>{b});
    EXPECT_TRUE(Physics::OverlapSphere({0, -5, 0}, 1.f).empty());
}

TEST_F(PhysicsTest, DisabledAndDestroyedCollidersAreNoLongerHit) {
    auto* box = Make("Box", {0, 0, 5});
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Forward()));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Forward()));
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Forward()));
    box->gameObject()->SetActive(true);
    Destroy(box->gameObject());
    // Unlike the switches above, which count at once, Destroy takes effect at the end of a frame,
    // so one must run before the queries.
    Frames(1);
    EXPECT_FALSE(Physics::Raycast(Forward()));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1.f).empty());
}

TEST_F(PhysicsTest, TriggerFiresOncePerEntryAndOncePerExit) {
    auto* zone = Make("Destination", {0, 0, 5});
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject()->AddComponent<Listener>();
    auto* mover = Make<SphereCollider>("Player", {0, 0, 0});
    // Gives the pair the body that trigger messages need; being kinematic, it goes where its
    // transform is set and is not driven by forces.
    mover->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    auto* moverLog = mover->gameObject()->AddComponent<Listener>();

    // The zone spans z 4 to 6 and the sphere has radius 0.5, so they overlap from 3.5 to 6.5. That
    // is about 15 frames at 0.2 each, and still only one enter may be logged.
    for (int i = 0; i < 60; ++i) {  // through the zone and out again: z 0 -> 12
        mover->transform().SetPosition({0, 0, 0.2f * i});
        Frames(1);
    }
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter Player", "exit Player"}));
    EXPECT_EQ(moverLog->log, (std::vector<std::string>{"enter Destination", "exit Destination"}));
}

TEST_F(PhysicsTest, TriggerNeedsABodyOnOneSideAndIgnoresStaticOverlaps) {
    auto* zone = Make("Jump", {0, 0, 0});
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject()->AddComponent<Listener>();
    Make("Wall", {0.5f, 0, 0});  // static, overlapping: no events
    Frames(3);
    EXPECT_TRUE(zoneLog->log.empty());
    // The controller counts as the moving side by itself, so no Rigidbody is added.
    auto* cc = GameObject::Create("Player")->AddComponent<CharacterController>();
    // Waits well above the zone, so the enter comes from the later move into it and not from being
    // created there.
    cc->transform().SetPosition({0, 5, 0});
    Frames(2);
    cc->transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter Player"}));
    Destroy(cc->gameObject());  // leaving by destruction sends no exit
    Frames(2);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter Player"}));
}

// Puts a standing player 2.5 units from a wall on a floor at y 0. With the default controller size
// the centre rests at y 1 and the side is 0.5 from it; the expected positions are built on these
// two numbers.
class ControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor();
        wall = Make("Wall", {3, 1, 0});
        wall->size = {1, 2, 20};  // its near face at x = 2.5
        player = GameObject::Create("Player")->AddComponent<CharacterController>();
        // Starts a hundredth above the resting height, so the controller does not begin inside the
        // floor.
        player->transform().SetPosition({0, 1.01f, 0});
        log = player->gameObject()->AddComponent<Listener>();
    }
    // Adds a small downward part to each step, which keeps the player pressed to the floor while
    // walking. The step is a distance per frame, not a speed.
    void Walk(glm::vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            player->Move(step + glm::vec3(0, -0.05f, 0));
            Frames(1);
        }
    }
    BoxCollider* wall = nullptr;
    CharacterController* player = nullptr;
    Listener* log = nullptr;
};

TEST_F(ControllerTest, StopsAtAWallAndReportsTheHit) {
    // Asks for 6 units in all, but the wall's face at 2.5 less the radius of 0.5 stops the centre
    // at 2.
    Walk({0.1f, 0, 0}, 60);
    EXPECT_NEAR(player->transform().position().x, 2.f, 0.03f);  // face minus radius
    EXPECT_NEAR(player->transform().position().z, 0.f, 1e-3f);
    ASSERT_FALSE(log->hits.empty());
    // The downward part of each step can report the floor as well, so the wall's hit is searched
    // for instead of taking the first one.
    auto it = std::find_if(log->hits.begin(), log->hits.end(),
                           [&](const ControllerHit& h) { return h.gameObject == wall->gameObject(); });
    ASSERT_NE(it, log->hits.end());
    EXPECT_EQ(it->collider, wall);
    EXPECT_EQ(it->controller, player);
    // The normal points from the wall back towards the player, against the direction of the move.
    EXPECT_NEAR(it->normal.x, -1.f, 1e-2f);
    EXPECT_NEAR(it->point.x, 2.5f, 0.03f);
    EXPECT_GT(it->moveDirection.x, 0.5f);
}

TEST_F(ControllerTest, SlidesAlongAWallWhenMovingDiagonally) {
    // Both axes ask for 6 units. The blocked x part must be lost alone, leaving nearly all of the
    // z part.
    Walk({0.1f, 0, 0.1f}, 60);
    const glm::vec3 p = player->transform().position();
    EXPECT_NEAR(p.x, 2.f, 0.03f);
    EXPECT_GT(p.z, 5.f);  // kept going along the wall
    EXPECT_NEAR(p.y, 1.f, 0.03f);
    EXPECT_TRUE(player->collisionFlags() & CollidedSides);
}

TEST_F(ControllerTest, IsGroundedOnlyOnTheFloor) {
    player->transform().SetPosition({0, 4, 0});
    player->Move({0, -0.01f, 0});
    EXPECT_FALSE(player->isGrounded());
    // SimpleMove gets no movement at all, so the fall has to come from the call itself. The limit
    // of 120 frames, two seconds, ends the loop if the floor is never reached.
    for (int i = 0; i < 120 && !player->isGrounded(); ++i) {
        player->SimpleMove({0, 0, 0});
        Frames(1);
    }
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.03f);
    player->Move({0, 0, 0});
    EXPECT_TRUE(player->isGrounded());  // resting still counts
}

TEST_F(ControllerTest, ClimbsAStepLowerThanStepOffsetButNotAHigherOne) {
    // The top of this step is at 0.2 and that of the block below at 0.8, one on each side of the
    // controller's step offset.
    auto* step = Make("Step", {0, 0.1f, 3});
    step->size = {2, 0.2f, 2};
    auto* block = Make("Block", {-4, 0.4f, 0});
    block->size = {2, 0.8f, 2};
    // Sixty steps of 0.05 end at z 3, the middle of the step, where the centre stands at 1 + 0.2 =
    // 1.2.
    Walk({0, 0, 0.05f}, 60);
    EXPECT_NEAR(player->transform().position().y, 1.2f, 0.03f);
    player->transform().SetPosition({0, 1.01f, 0});
    Walk({-0.05f, 0, 0}, 60);
    // The block's near face is at -4 + 1 = -3, and the radius of 0.5 keeps the centre at -2.5. The
    // unchanged height shows that it was not climbed.
    EXPECT_NEAR(player->transform().position().x, -2.5f, 0.03f);
    EXPECT_NEAR(player->transform().position().y, 1.f, 0.03f);
}

TEST_F(ControllerTest, SizeChangedAtRunTimeTakesEffect) {
    // The wall's face at 2.5 less the new radius gives 2.25. The old radius would have stopped the
    // player at 2.
    player->radius = 0.25f;
    Walk({0.1f, 0, 0}, 60);
    EXPECT_NEAR(player->transform().position().x, 2.25f, 0.03f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedSpeed;
};

TEST_F(PhysicsTest, ForceModesChangeVelocityByMassAsDocumented) {
    // Each row applies 5 along z to a mass of 2. An impulse is divided by mass, giving 2.5, and a
    // velocity change is not, giving 5. Force and acceleration act over one step of 0.02 s, giving
    // 0.05 with the mass and 0.1 without it.
    const ForceCase cases[] = {
        {ForceMode::Impulse, 2.f, 2.5f},
        {ForceMode::VelocityChange, 2.f, 5.f},
        {ForceMode::Force, 2.f, 5.f * 0.02f / 2.f},  // one step of force
        {ForceMode::Acceleration, 2.f, 5.f * 0.02f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* ball = Make<SphereCollider>("Ball", {0, 10, 0});
        auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->mass = c.mass;
        Frames(1);
        rb->AddForce({0, 0, 5}, c.mode);
        // Two frames are about 0.033 s, longer than one step of 0.02 s. The force is spent in a
        // single step, so a further step would not raise the speed.
        Frames(2);  // at least one fixed step
        EXPECT_NEAR(rb->velocity().z, c.expectedSpeed, 1e-3f);
        // Removed at once because the next row puts its ball in the same place.
        DestroyImmediate(ball->gameObject());
    }
}

TEST_F(PhysicsTest, ImpulseMovesABodyAndDrivesItsTransform) {
    auto* ball = Make<SphereCollider>("Ball", {0, 10, 0});
    auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // With the default mass of 1 this gives 3 units per second, hence the distance of 3 after one
    // second.
    rb->AddForce({0, 0, 3}, ForceMode::Impulse);
    Frames(60);  // one second
    EXPECT_NEAR(ball->transform().position().z, 3.f, 0.1f);
    EXPECT_NEAR(ball->transform().position().y, 10.f, 1e-3f);
    RaycastHit hit;
    // Passes through the ball's new position and checks that a hit also names the body its
    // collider belongs to.
    ASSERT_TRUE(Physics::Raycast({{0, 10, -5}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.rigidbody, rb);
}

TEST_F(PhysicsTest, GravityDropsABodyOntoTheFloorWhereItRests) {
    Floor();
    auto* box = Make("Crate", {0, 3, 0});
    auto* rb = box->gameObject()->AddComponent<Rigidbody>();
    // Half a second in, the crate must still be falling; the later frames give it time to land and
    // settle.
    Frames(30);
    EXPECT_LT(box->transform().position().y, 3.f);
    EXPECT_LT(rb->velocity().y, -1.f);
    Frames(150);
    // Half of the unit box's height above the floor's surface at y 0.
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.f, 0.05f);
    rb->isKinematic = true;  // held in place from now on
    Frames(5);
    // Lifted back into the air: a body still under gravity would drop again during the next 30
    // frames.
    box->transform().SetPosition({0, 3, 0});
    Frames(30);
    EXPECT_NEAR(box->transform().position().y, 3.f, 1e-4f);
}

}  // namespace

namespace {

// A body whose collider is off has nothing to simulate: its fields may change
// and forces be asked for without effect; switched on, it is a body again.
TEST_F(PhysicsTest, ABodyWithItsColliderOffWaitsForItAndThenFlies) {
    auto* box = Make("Plank", {0, 10, 0});
    box->SetEnabled(false);
    auto* rb = box->gameObject()->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    Frames(2);
    rb->isKinematic = false;
    rb->ApplySettings();
    rb->AddForce({0, 0, 3}, ForceMode::Impulse);
    // Gravity is still on for this body, so an unchanged height shows that it is not simulated at
    // all.
    Frames(30);
    EXPECT_FLOAT_EQ(box->transform().position().y, 10.f) << "nothing moves it while its collider is off";
    box->SetEnabled(true);
    rb->useGravity = false;
    rb->AddForce({0, 0, 3}, ForceMode::Impulse);
    Frames(60);
    // Only the second impulse counts: 3 units per second for one second. Had the one given while
    // the collider was off been stored, the plank would be near 6.
    EXPECT_NEAR(box->transform().position().z, 3.f, 0.1f);
}

}  // namespace

/*
 * Checks point sampling, path finding and agent movement on a navigation mesh made from the
 * NavMeshSource objects in the scene. SetUp supplies a ground and an obstacle; the tests then
 * query the mesh directly or step an agent frame by frame and watch where it goes. No test asks
 * for a build: sources are added, changed or destroyed, and the next query has to reflect it.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

// A 30 x 30 m ground (a plane mesh) with a 4 x 2 x 4 m box obstacle at the origin.
class NavigationTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshRenderer>()->mesh = Mesh::Plane({30, 30});
        ground->AddComponent<NavMeshSource>();
        auto* box = GameObject::Create("Obstacle");
        // With a height of 2, a centre at y 1 stands the box on the ground; it covers -2 to 2 in x
        // and z.
        box->transform().SetPosition({0, 1, 0});
        box->AddComponent<BoxCollider>()->size = {4, 2, 4};
        box->AddComponent<NavMeshSource>()->area = NavMeshArea::NotWalkable;
    }
    // The object is placed before the agent is added, so the agent starts out at that point.
    NavMeshAgent* Agent(glm::vec3 at) {
        auto* go = GameObject::Create("Agent");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Compares x and z only, ignoring height. The 2 is half the box's side and margin widens it:
    // with 0.2, a point at x 2.1, z 0 counts as inside.
    static bool InsideObstacle(glm::vec3 p, float margin) {
        return std::abs(p.x) < 2.f + margin && std::abs(p.z) < 2.f + margin;
    }
};

TEST_F(NavigationTest, SamplePositionProjectsOntoTheMeshWithinTheDistance) {
    NavMeshHit hit;
    // The point is 1 m above the ground, hence the expected distance of about 1. Height gets a
    // looser tolerance than x because the mesh only approximates the surface.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 1, 5}, hit, 2.f));
    EXPECT_NEAR(hit.position.x, 5.f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.f, 0.25f);
    EXPECT_NEAR(hit.distance, 1.f, 0.25f);
    // The nearest side is 2 m from the centre, so a reach of 4 finds walkable ground while a reach
    // of 1, below, finds none.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 4.f));  // inside the obstacle
    EXPECT_FALSE(InsideObstacle(hit.position, 0.f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.f));
    // The ground ends at 15, far out of reach. The failed query must also clear hit.hit, which the
    // earlier success had left set.
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 2.f));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavigationTest, PathGoesAroundTheObstacle) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners would be a straight line from start to end, and that line runs through the box.
    ASSERT_GE(path.corners.size(), 3u);  // it has to turn
    EXPECT_NEAR(path.corners.back().x, 8.f, 1e-3f);
    // Corners clear of the box do not prove that the line between them is, so each leg is sampled
    // in steps of a twentieth of its length.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1.f; t += 0.05f)
            EXPECT_FALSE(InsideObstacle(glm::mix(path.corners[i - 1], path.corners[i], t), 0.2f));
}

TEST_F(NavigationTest, AgentReachesItsDestinationWithoutEnteringTheObstacle) {
    // Starts slightly off the centre line, so the ways round the two sides of the box differ in
    // length.
    auto* agent = Agent({-8, 0, 0.3f});
    agent->radius = 0.4f;
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    bool entered = false, moved = false;
    // Ends on arrival or after 600 frames, which is 10 s, so an agent that never arrives fails the
    // hasPath check below instead of looping for ever.
    for (int i = 0; i < 600 && agent->hasPath(); ++i) {
        Frames(1);
        entered |= InsideObstacle(agent->transform().position(), 0.2f);
        moved |= glm::length(agent->velocity()) > 1.f;
        // After about half a second most of the 16 m must still lie ahead.
        if (i == 30) {
            EXPECT_GT(agent->remainingDistance(), 10.f);
        }
    }
    EXPECT_FALSE(entered);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(agent->hasPath());
    const glm::vec3 p = agent->transform().position();
    EXPECT_FLOAT_EQ(p.x, agent->destination().x);  // placed exactly on arrival
    EXPECT_NEAR(p.x, 8.f, 1e-3f);
    EXPECT_NEAR(p.z, 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(agent->velocity()), 0.f, 1e-6f);
    // It faced its way: the last leg runs along +X.
    EXPECT_GT(agent->transform().forward().x, 0.7f);
}

TEST_F(NavigationTest, StoppedOrZeroSpeedAgentStandsStillAndKeepsItsPath) {
    // The lane at z 5 passes clear of the box, whose side is at z 2, so nothing but speed and the
    // stop flag affects the walk.
    auto* agent = Agent({-8, 0, 5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    Frames(30);
    agent->speed = 0.f;
    Frames(60);  // decelerate
    const glm::vec3 here = agent->transform().position();
    Frames(30);
    EXPECT_NEAR(glm::distance(agent->transform().position(), here), 0.f, 0.02f);
    EXPECT_TRUE(agent->hasPath());
    // Speed comes back and the stop is set before another frame runs, so the agent has no chance
    // to set off in between.
    agent->speed = 3.5f;
    agent->isStopped = true;
    Frames(60);
    EXPECT_NEAR(glm::distance(agent->transform().position(), here), 0.f, 0.3f);
    agent->isStopped = false;
    // The kept path resumes without a new SetDestination. Five seconds at 3.5 m/s cover up to 17.5
    // m, more than the 16 m of the whole route.
    Frames(300);
    EXPECT_NEAR(agent->transform().position().x, 8.f, 1e-3f);
}

TEST_F(NavigationTest, TwoAgentsPassingEachOtherDoNotOverlap) {
    // Both walk the same line towards each other, so without avoidance they would meet head-on.
    auto* a = Agent({-8, 0, 6});
    auto* b = Agent({8, 0, 6});
    a->radius = b->radius = 0.5f;
    ASSERT_TRUE(a->SetDestination({8, 0, 6}));
    ASSERT_TRUE(b->SetDestination({-8, 0, 6}));
    // Holds the smallest distance over all frames, since an overlap in passing would not show in
    // the final positions.
    float closest = 1e9f;
    for (int i = 0; i < 900 && (a->hasPath() || b->hasPath()); ++i) {
        Frames(1);
        closest = std::min(closest, glm::distance(a->transform().position(), b->transform().position()));
    }
    EXPECT_GE(closest, 0.9f);  // the sum of the radii, less a little give
    EXPECT_NEAR(a->transform().position().x, 8.f, 0.1f);
    EXPECT_NEAR(b->transform().position().x, -8.f, 0.1f);
}

TEST_F(NavigationTest, MovingTheTransformWarpsTheAgent) {
    auto* agent = Agent({-8, 0, 8});
    // Lets the agent run once, so the move below happens to an agent already at work and not to
    // its starting position.
    Frames(1);
    agent->transform().SetPosition({5, 0, -8});
    Frames(2);
    EXPECT_NEAR(agent->transform().position().x, 5.f, 1e-3f);
    EXPECT_NEAR(agent->transform().position().z, -8.f, 1e-3f);
    ASSERT_TRUE(agent->Warp({-5, 0, -8}));
    Frames(1);
    EXPECT_NEAR(agent->transform().position().x, -5.f, 1e-3f);
}

TEST_F(NavigationTest, NoSourcesMeansNoMeshAndNoPath) {
    // Destroy is deferred, so the sources are gone only after the frame that follows.
    for (auto* s : {GameObject::Find("Ground"), GameObject::Find("Obstacle")}) Destroy(s);
    Frames(1);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 2.f));
    // An agent can be created without a mesh; it is the request for a destination that returns
    // false.
    EXPECT_FALSE(Agent({0, 0, 8})->SetDestination({5, 0, 5}));
}

// A source's own box is its geometry, not the object's drawn mesh: the walkable
// area can be smaller than the ground that is drawn.
TEST_F(NavigationTest, ASourcesOwnBoxReplacesItsMesh) {
    auto* source = GameObject::Find("Ground")->GetComponent<NavMeshSource>();
    // A centre at -0.1 with a height of 0.2 puts the top of the box at y 0, level with the drawn
    // plane.
    source->boxCenter = {5.f, -0.1f, 5.f};
    source->boxSize = {6.f, 0.2f, 6.f};  // x and z 2..8
    source->SetEnabled(false);  // a change of geometry counts once the source is re-enabled
    source->SetEnabled(true);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.5f));
    EXPECT_NEAR(hit.position.x, 5.f, 1e-3f);
    EXPECT_FALSE(NavMesh::SamplePosition({-10, 0, -10}, hit, 2.f)) << "the plane outside the box is not walkable";
    // Lies 3 m beyond the box's edge at x 8, out of reach of 2 m, though the drawn plane extends
    // to 15.
    EXPECT_FALSE(NavMesh::SamplePosition({11, 0, 5}, hit, 2.f));
}

}  // namespace

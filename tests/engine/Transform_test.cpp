/*
 * Checks Transform's rotation conventions, parent and child poses, aiming and sibling order
 * against vectors worked out by hand. Forward is +Z and up is +Y, a positive yaw turns forward
 * towards +X, and a positive pitch tips it down. Poses are compared with a tolerance, since they
 * pass through quaternions and trigonometry.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
class TransformTest : public mvtest::EngineTest {};

// True only if each of the three components differs by less than eps.
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

// Angles where a wrong axis order or sign shows up as a different vector.
struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
};
}  // namespace

TEST_F(TransformTest, EulerAnglesTurnTheForwardVectorAsExpected) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},     // yaw right
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},    // pitch down
        {{-45, 0, 0}, {0, 0.7071f, 0.7071f}},
        {{0, 0, 90}, {0, 0, 1}},     // roll leaves forward alone
        {{45, 90, 0}, {0.7071f, -0.7071f, 0}},
    };
    auto* go = GameObject::Create();
    for (const auto& c : cases) {
        go->transform().SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(go->transform().forward(), c.forward))
            << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST_F(TransformTest, EulerRoundTripsThroughTheQuaternion) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {80, 45, 10}, {0, 0, 0}};
    for (glm::vec3 e : cases) {
        glm::quat q = Transform::FromEuler(e);
        glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
        // Different Euler triples can describe one rotation, so quaternions are compared instead
        // of angles. q and -q are also the same rotation, hence the absolute value: a dot product
        // of 1 or -1 is a match.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_TRUE(Near(Transform::ToEuler(Transform::FromEuler({10, 20, 30})), {10, 20, 30}));
    // Negative angles come back as their positive equivalent, -90 as 270.
    EXPECT_TRUE(Near(Transform::ToEuler(Transform::FromEuler({0, -90, 0})), {0, 270, 0}));
}

TEST_F(TransformTest, ChildWorldPoseFollowsParentAndReparentingKeepsIt) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0, 0, 1});
    // The local offset (0,0,1) is scaled by 2 to (0,0,2), turned by the 90 degree yaw to (2,0,0),
    // then moved by the parent's (10,0,0).
    EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->transform().forward(), {1, 0, 0}));

    // With true the world pose is kept, so the local values must absorb the parent's scale, turn
    // and offset.
    child->transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 2, 2}));

    child->transform().SetParent(&parent->transform(), true);
    EXPECT_TRUE(Near(child->transform().localPosition(), {0, 0, 1}));
    parent->transform().SetPosition({0, 5, 0});
    // The offset (2,0,0) from the parent is unchanged, now added to (0,5,0).
    EXPECT_TRUE(Near(child->transform().position(), {2, 5, 0}));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    auto* go = GameObject::Create();
    go->transform().SetPosition({1, 2, 3});
    go->transform().LookAt({1, 2, 10});
    EXPECT_TRUE(Near(go->transform().forward(), {0, 0, 1}));
    // From (1,2,3) the target lies at (3,0,0), which normalizes to +X.
    go->transform().LookAt({4, 2, 3});
    EXPECT_TRUE(Near(go->transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(go->transform().up(), {0, 1, 0}));
}

TEST_F(TransformTest, ReparentingRefusesCyclesAndSiblingOrderMoves) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    b->transform().SetParent(&a->transform());
    c->transform().SetParent(&a->transform());
    a->transform().SetParent(&b->transform());  // would loop
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    // The order was B, C. Moving B to the end makes it child 1.
    b->transform().SetAsLastSibling();
    EXPECT_EQ(a->transform().GetChild(1), &b->transform());
    EXPECT_EQ(a->transform().Find("B"), &b->transform());
}

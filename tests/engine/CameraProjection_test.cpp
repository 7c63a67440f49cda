/*
 * Checks that a camera's world-to-screen mapping and its inverses agree, for perspective and
 * orthographic views at several positions and angles. Each test builds a camera from the table,
 * projects points placed relative to its own axes and compares pixels, depth or rays. Screen
 * points have their origin at the bottom left, with y growing upwards and z holding the distance
 * along the camera's forward axis.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {

struct CameraCase {
    const char* name;
    bool ortho;
    glm::vec3 position, euler;
};

// Tests pick rows 0 and 3 by index, so new cases belong at the end.
const CameraCase kCameras[] = {
    {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}},
    {"perspective pitched 44", false, {0, 24, -26}, {44, 0, 0}},
    {"perspective turned", false, {5, 2, 3}, {10, 120, 15}},
    {"ortho at origin", true, {0, 0, 0}, {0, 0, 0}},
    {"ortho pitched", true, {3, 10, -4}, {44, 30, 0}},
};

class CameraProjectionTest : public mvtest::EngineTest {
protected:
    Camera* Make(const CameraCase& c) {
        // The expected pixels below rest on this portrait size: its centre is (540, 960).
        Input::SetScreenSize({1080, 1920});
        GameObject* go = GameObject::Create("Cam");
        go->transform().SetPosition(c.position);
        go->transform().SetEulerAngles(c.euler);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = c.ortho;
        cam->orthographicSize = 8.f;
        return cam;
    }
};

TEST_F(CameraProjectionTest, WorldToScreenToRayRoundTrip) {
    // Points given in the camera's own frame (right, up, forward) so each is in view.
    const glm::vec3 local[] = {{0, 0, 5}, {1, 2, 10}, {-3, -1, 8}, {2.5f, -4, 20}, {0.1f, 0.2f, 1}};
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        Camera* cam = Make(c);
        const Transform& t = cam->transform();
        for (glm::vec3 l : local) {
            // Uses the camera's own axes, so the same five points stay in front of it however it
            // is turned.
            glm::vec3 world = t.position() + t.right() * l.x + t.up() * l.y + t.forward() * l.z;
            glm::vec3 s = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(s.z, l.z, 1e-3f);
            Ray r = cam->ScreenPointToRay({s.x, s.y});
            // The ray passes through the point, in front of its origin.
            glm::vec3 toPoint = world - r.origin;
            // Length of the point's projection onto the ray. What remains after removing that part
            // is the sideways miss, which should be near zero.
            float along = glm::dot(toPoint, r.direction);
            EXPECT_GT(along, 0.f);
            // The allowed error grows with depth, as a small error in direction spreads with
            // distance: at depth 10 it is 0.022.
            EXPECT_LT(glm::length(toPoint - r.direction * along), 2e-3f * (1.f + l.z));
            glm::vec3 back = cam->ScreenToWorldPoint(s);
            EXPECT_LT(glm::length(back - world), 2e-3f * (1.f + l.z));
        }
    }
}

TEST_F(CameraProjectionTest, RightIsRightAndUpIsUpOnScreen) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        Camera* cam = Make(c);
        const Transform& t = cam->transform();
        glm::vec3 centre = t.position() + t.forward() * 10.f;
        glm::vec3 mid = cam->WorldToScreenPoint(centre);
        EXPECT_NEAR(mid.x, 540.f, 0.5f);
        EXPECT_NEAR(mid.y, 960.f, 0.5f);
        // The 10-pixel margin rules out rounding noise; in the orthographic views one unit is 120
        // pixels.
        EXPECT_GT(cam->WorldToScreenPoint(centre + t.right()).x, mid.x + 10.f);
        EXPECT_GT(cam->WorldToScreenPoint(centre + t.up()).y, mid.y + 10.f);
    }
}

TEST_F(CameraProjectionTest, WorldAxesLandWhereAForwardLookingCameraExpects) {
    // Default camera looks down +Z: world +X is to the right, +Y up, behind is negative depth.
    Camera* cam = Make(kCameras[0]);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 5}).x, 540.f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 5}).y, 960.f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.f);
    Ray centre = cam->ViewportPointToRay({0.5f, 0.5f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(centre.direction, glm::vec3(0, 0, 1), 1e-4f)));
}

TEST_F(CameraProjectionTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* cam = Make(kCameras[3]);
    // With a half height of 8, y = 8 lands on the top edge at 1920 and y = -8 on the bottom at 0.
    // The depths 5 and 50 differ to show that distance does not change the scale.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 8, 5}).y, 1920.f, 0.5f);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, -8, 50}).y, 0.f, 0.5f);
    // Opposite corners, where perspective rays would differ the most.
    Ray a = cam->ScreenPointToRay({0, 0}), b = cam->ScreenPointToRay({1080, 1920});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a.direction, b.direction, 1e-5f)));  // parallel rays
}

}  // namespace

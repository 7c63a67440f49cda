// View frustum tests that decide which meshes a camera skips.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPass.h"

namespace {
using namespace mv;

TEST(Frustum, KeepsWhatTheViewCanSeeAndDropsTheRest) {
    // Looking down +Z from the origin, 60 degrees vertically, square, 0.5..100 m.
    glm::mat4 proj = glm::perspective(glm::radians(60.f), 1.f, 0.5f, 100.f);
    glm::mat4 view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const Frustum f(proj * view);
    struct Case {
        const char* what;
        glm::vec3 centre;
        float radius;
        bool visible;
    } cases[] = {
        {"straight ahead", {0, 0, 10}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"beyond the far plane", {0, 0, 120}, 1, false},
        {"far off to the side", {30, 0, 10}, 1, false},
        {"poking in from the side", {6.5f, 0, 10}, 1, true},  // the edge is at x = 5.77
        {"above the top edge", {0, 8, 10}, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(f.Intersects(c.centre, c.radius), c.visible) << c.what;

    auto box = Mesh::Box(glm::vec3(1.f));
    EXPECT_TRUE(f.Intersects(*box, glm::translate(glm::mat4(1.f), {0, 0, 10})));
    EXPECT_FALSE(f.Intersects(*box, glm::translate(glm::mat4(1.f), {0, 0, -10})));
    // Scale grows the bounds: a box 40 m wide centred off-screen still reaches in.
    glm::mat4 wide = glm::scale(glm::translate(glm::mat4(1.f), {20, 0, 10}), glm::vec3(40.f));
    EXPECT_TRUE(f.Intersects(*box, wide));
    Mesh noBounds;  // bounds never computed: always drawn
    noBounds.vertices.push_back({});
    EXPECT_TRUE(f.Intersects(noBounds, glm::translate(glm::mat4(1.f), {0, 0, -10})));
}

TEST(LodCover, IsTheSpheresShareOfTheViewsHeight) {
    RenderView persp;
    persp.proj = glm::perspective(glm::radians(60.f), 1.f, 0.5f, 100.f);  // half height at depth 1: tan 30
    RenderView ortho;
    ortho.proj = glm::ortho(-8.f, 8.f, -5.f, 5.f, 0.1f, 30.f);  // 10 units tall
    struct Case {
        const char* what;
        const RenderView* view;
        glm::vec3 centre;
        float radius, cover;
    } cases[] = {
        {"1 m sphere 10 m ahead", &persp, {0, 0, 10}, 1.f, 1.f / (10.f * std::tan(glm::radians(30.f)))},
        {"twice as far, half as tall", &persp, {0, 0, 20}, 1.f, 0.5f / (10.f * std::tan(glm::radians(30.f)))},
        {"off to the side: the depth counts, not the distance", &persp, {5, 0, 10}, 1.f,
         1.f / (10.f * std::tan(glm::radians(30.f)))},
        {"around the eye", &persp, {0, 0, 0.5f}, 1.f, 1.f},
        {"behind the eye", &persp, {0, 0, -10}, 1.f, 1.f},
        {"orthographic: any depth", &ortho, {0, 0, 25}, 1.f, 0.2f},
    };
    for (const Case& c : cases) EXPECT_NEAR(LodCover(*c.view, c.centre, c.radius), c.cover, 1e-5f) << c.what;
    // A mesh's bounds as drawn: a unit box (radius sqrt 3 / 2) scaled by 4.
    auto box = Mesh::Box(glm::vec3(1.f));
    glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.f), {0, 0, 20}), glm::vec3(4.f));
    EXPECT_NEAR(LodCover(persp, model, *box), LodCover(persp, {0, 0, 20}, 2.f * std::sqrt(3.f)), 1e-5f);
}

}  // namespace

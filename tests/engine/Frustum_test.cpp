// View frustum tests that decide which meshes a camera skips.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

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

}  // namespace

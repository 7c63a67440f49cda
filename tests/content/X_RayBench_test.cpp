// The X-ray measurement scenes: the search screen open over the figure with the
// glass circling it, the x-ray camera live in one and off in the other.
#include <gtest/gtest.h>

#include <string>

#include "content/BenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "content/rig/Figure.h"
#include "content/screens/X_RayTwin.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/investigation/X_RayCamera.h"
#include "tests/support/EngineFixture.h"

namespace {

class X_RayBenchTest : public mvtest::EngineTest {
protected:
    void Load(const std::string& name) {
        mv::SceneManager::RegisterScene(901, name, [name](mv::Scene&) { ASSERT_TRUE(moonvale::BuildBenchScene(name)); });
        mv::SceneManager::LoadScene(901);
        Frames(1);
    }
    static bool Shown(const std::string& path) {
        mv::GameObject* go = mv::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(X_RayBenchTest, TheGlassCirclesWithTheXRayCameraOnlyWhereAsked) {
    for (const std::string name : {"xray", "xray-flat"}) {
        Load(name);
        const bool live = name == "xray";
        EXPECT_TRUE(Shown("Canvas/X_Ray/X_RayUI/ShowXRay")) << name;
        EXPECT_EQ(Shown("X_RayCamera"), live) << name;
        EXPECT_EQ(Shown("X_RayTwin"), live) << name;
        mv::GameObject* glass = mv::GameObject::Find("Canvas/X_Ray/X_RayUI/ShowXRay");
        ASSERT_NE(glass, nullptr);
        auto* rect = glass->GetComponent<mv::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const glm::vec2 at = rect->anchoredPosition;
        Frames(30);
        EXPECT_NE(rect->anchoredPosition, at) << name << ": the glass moves";
    }
}

// Every limb of the twin carries its bones, a bright core and a glow, each one
// mesh (one draw) that moves with the limb.
TEST_F(X_RayBenchTest, EveryLimbOfTheTwinCarriesItsBonesAsOneCoreAndOneGlow) {
    mv::GameObject* twin = moonvale::BuildX_RayTwin();
    for (const char* limb : {"Head", "Body", "HandLeft", "HandRight", "LegLeft", "LegRight"}) {
        mv::GameObject* part = moonvale::Figure::Part(*twin, limb);
        ASSERT_NE(part, nullptr) << limb;
        for (const char* layer : {"Bones", "BonesGlow"}) {
            mv::Transform* bones = part->transform().Find(layer);
            ASSERT_NE(bones, nullptr) << limb << "/" << layer;
            auto* r = bones->gameObject()->GetComponent<mv::MeshRenderer>();
            ASSERT_NE(r, nullptr) << limb << "/" << layer;
            EXPECT_EQ(r->mesh->subMeshCount(), 1) << limb << "/" << layer;
            EXPECT_FALSE(r->mesh->indices.empty()) << limb << "/" << layer;
            EXPECT_EQ(bones->gameObject()->layer(), moonvale::X_RayCamera::kLayer) << limb << "/" << layer;
        }
    }
    // The glow wraps its core: wider bounds on every side.
    mv::Transform& head = moonvale::Figure::Part(*twin, "Head")->transform();
    const auto& core = *head.Find("Bones")->gameObject()->GetComponent<mv::MeshRenderer>()->mesh;
    const auto& glow = *head.Find("BonesGlow")->gameObject()->GetComponent<mv::MeshRenderer>()->mesh;
    EXPECT_TRUE(glm::all(glm::lessThan(glow.boundsMin, core.boundsMin)));
    EXPECT_TRUE(glm::all(glm::greaterThan(glow.boundsMax, core.boundsMax)));
}

}  // namespace

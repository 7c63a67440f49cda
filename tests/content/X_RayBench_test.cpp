// The X-ray measurement scenes: the search screen open over the figure with the
// glass circling it, the x-ray camera live in one and off in the other.
#include <gtest/gtest.h>

#include <string>

#include "content/BenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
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

}  // namespace

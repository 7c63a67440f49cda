/*
 * Follows Camera::main() as cameras come and go: a camera tagged MainCamera beats an untagged one,
 * which serves as the fallback. Switching off either the object or the component removes a camera
 * from the choice.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
class CameraMainTest : public mvtest::EngineTest {
protected:
    Camera* Make(const char* name, bool tagged) {
        auto* go = GameObject::Create(name);
        if (tagged) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};
}  // namespace

TEST_F(CameraMainTest, TaggedEnabledCameraWinsAndDisabledOrGoneOnesDropOut) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = Make("Plain", false);
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = Make("Tagged", true);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->gameObject()->SetActive(true);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->SetEnabled(true);
    Destroy(tagged->gameObject());
    // Destruction is completed by a frame, so the lookup is checked after it.
    Frames(1);
    EXPECT_EQ(Camera::main(), plain);
    Destroy(plain->gameObject());
    Frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

/*
 * Sets up the search screen on its own for measurement: a tagged camera, a canvas, the screen, a
 * figure in its model slot and a component that moves the glass each frame. The builder makes them
 * in that order because later steps use the earlier objects. The two accepted names differ only in
 * whether the X_RayCamera stays enabled.
 */
#include "content/screens/X_RayBench.h"

#include <cmath>

#include "content/screens/UiFigure.h"
#include "content/screens/VerdictScreens.h"
#include "content/ui/Screens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/investigation/X_Ray.h"
#include "game/investigation/X_RayCamera.h"

namespace moonvale {
namespace {

// Circles the glass over the figure, one turn in four seconds of game time.
class GlassCircler : public mv::Component {
public:
    mv::Ref<mv::RectTransform> glass;
    glm::vec2 centre{558.f, 560.f};
    float radius = 150.f, angle = 0.f;
    void Update() override {
        if (!glass) return;
        // A full turn over 4 is about 1.57 radians a second, so the glass goes from (708, 560) at
        // angle 0 to (558, 710) one second later.
        angle += mv::Time::deltaTime() * 6.2831853f / 4.f;
        glass->anchoredPosition = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
    }
};

}  // namespace

bool IsX_RayBenchScene(const std::string& name) { return name == "xray" || name == "xray-flat"; }

bool BuildX_RayBenchScene(const std::string& name) {
    if (!IsX_RayBenchScene(name)) return false;
    mv::GameObject* cam = mv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<mv::Camera>()->clearFlags = mv::CameraClear::SolidColor;
    mv::Transform* canvas = screens::MakeCanvas("Canvas", screens::kScreensOrder);
    X_Ray* screen = BuildX_RayScreen(canvas);
    // The accused where the game puts him for the search.
    mv::GameObject* figure = BuildUiFigure("Model", screen->transform().Find("X_RayUI/ModelSlot"), {17.5625f, -634.5842f}, 210.f);
    X_RayCamera* xray = screen->CameraRender ? screen->CameraRender->gameObject()->GetComponent<X_RayCamera>() : nullptr;
    // Without a CameraRender or its X_RayCamera the scene is still built, but both names then give
    // the same result.
    if (xray) {
        xray->subject = figure;
        if (name == "xray-flat") xray->SetEnabled(false);
    }
    screen->Show(true, false);
    auto* circler = screen->gameObject()->AddComponent<GlassCircler>();
    circler->glass = screen->ShowXRay;
    return true;
}

}  // namespace moonvale

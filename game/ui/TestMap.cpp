#include "game/ui/TestMap.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace moonvale {

glm::vec3 TestMap::PointerWorld() const {
    if (!camera) return glm::vec3(0.f);
    glm::vec2 p = mv::Input::mousePosition();
    if (const auto& tex = camera->targetTexture) {
        // The camera draws into a picture that fills the canvas: pointer -> canvas -> picture.
        const glm::vec2 c = mv::CanvasScaler::ScreenToCanvas(p), size = mv::CanvasScaler::Current().canvasSize;
        p = {c.x / size.x * tex->width(), (1.f - c.y / size.y) * tex->height()};
    }
    mv::Ray ray = camera->ScreenPointToRay(p);
    // The map's own plane: the height the rig stands at (the map may sit anywhere).
    const float plane = transform().position().y;
    if (std::abs(ray.direction.y) < 1e-5f) return ray.origin;
    return ray.GetPoint((plane - ray.origin.y) / ray.direction.y);
}

float TestMap::GlideDistance(float speed) const {
    return std::clamp(speed * _dragEndSpeed, _dragEndSpeedMin, _dragEndSpeedMax);
}

glm::vec3 TestMap::Clamped(glm::vec3 p) const {
    p.x = std::clamp(p.x, boundsMin.x, boundsMax.x);
    // The bounds are 2D, so their y holds the world z.
    p.z = std::clamp(p.z, boundsMin.y, boundsMax.y);
    return p;
}

void TestMap::Release() {
    isHold = _isMoving = _isDragEnable = false;
    // Without a real direction normalize would divide by zero, so a still release starts no glide.
    if (_speedDragCurrent > 0.1f && glm::length(directionMove) >= 0.00001f) {
        const float a = GlideDistance(_speedDragCurrent);
        const glm::vec3 end = Clamped(transform().position() + a * glm::normalize(directionMove));
        tween = mv::Tweens::Move(&transform(), end, 2.f).SetEase(mv::Ease::OutExpo);
    }
    _speedDragCurrent = 0.f;
}

void TestMap::Update() {
    if (mv::EventSystem::IsPointerOverGameObject() && !isHold) return;
    if (mv::Input::GetMouseButtonDown(0)) {
        _touchStart = PointerWorld();
        isHold = true;
        TimeDelta = mv::Time::time();
    }
    if (mv::Input::GetMouseButtonUp(0) && isHold) {
        Release();
        return;
    }
    if (!isHold || !mv::Input::GetMouseButton(0)) return;
    _isMoving = true;
    tween.Kill();
    _isDragEnable = true;
    if (!virtualCamera || !virtualCamera->activeInHierarchy()) return;
    // The map follows the finger one to one: the rig moves by what the finger's
    // ground point moved, so the point taken stays under the finger. At an end
    // the rig stops and the finger's new point is taken, so a turn back moves
    // the map at once.
    directionMove = _touchStart - PointerWorld();
    const float dt = mv::Time::unscaledDeltaTime();
    _speedDragCurrent = glm::length(directionMove) * 100.f * dt;
    transform().SetPosition(Clamped(transform().position() + directionMove));
    _touchStart = PointerWorld();
}

}  // namespace moonvale

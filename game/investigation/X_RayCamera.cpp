/*
 * Mirrors the subject's pose onto the twin and aims an orthographic camera at it, so that the
 * rendered texture lines up with the picture on the canvas. Each LateUpdate copies the pose first
 * and frames second, and framing may swap the texture when the picture's size on screen changes.
 * Texture, camera target and picture sprite are tied together in SetLive alone, which is why
 * enabling, disabling and a texture swap all go through it.
 */
#include "game/investigation/X_RayCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"

namespace moonvale {

void X_RayCamera::OnEnable() { SetLive(true); }

void X_RayCamera::OnDisable() { SetLive(false); }

// Going live takes camera, twin and texture together; if one is missing, those that exist are
// switched off and the picture falls back to kWash.
void X_RayCamera::SetLive(bool live) {
    live = live && camera && twin && texture;
    if (live) camera->targetTexture = texture;
    if (camera) camera->gameObject()->SetActive(live);
    if (twin) twin->SetActive(live);
    if (!picture) return;
    // Comparing textures keeps the current sprite on repeated calls, yet replaces it once
    // FitTexture has made a new texture.
    if (live && (!picture->sprite || picture->sprite->texture != texture))
        picture->sprite = mv::Sprite::FromTexture(texture, "XRayView");
    if (!live) picture->sprite = nullptr;
    picture->color = live ? glm::vec4(1.f) : kWash;
}

void X_RayCamera::CopyPose(const mv::Transform& from, mv::Transform& to, bool root) {
    if (root) {
        to.SetLocalRotation(from.localRotation());
    } else {
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        if (to.gameObject()->activeSelf() != from.gameObject()->activeSelf())
            to.gameObject()->SetActive(from.gameObject()->activeSelf());
    }
    for (int i = 0; i < from.childCount(); ++i) {
        const mv::Transform* child = from.GetChild(i);
        const std::string& name = child->gameObject()->name();
        // Both trees are built alike: the same index first, else by name.
        mv::Transform* match = i < to.childCount() ? to.GetChild(i) : nullptr;
        // A child found neither by index nor by name is skipped together with its whole subtree.
        if (!match || match->gameObject()->name() != name) match = to.Find(name);
        if (match) CopyPose(*child, *match, false);
    }
}

void X_RayCamera::Frame() {
    if (!camera || !twin || !subject || !picture) return;
    auto* figure = subject->GetComponent<mv::RectTransform>();
    auto* view = picture->gameObject()->GetComponent<mv::RectTransform>();
    if (!figure || !view) return;
    // Canvas units (y up): where the subject's feet are and how many units a metre is.
    const mv::UiPlacement f = figure->Resolve();
    const glm::vec2 feet(f.toCanvas * glm::vec3(0.f, 0.f, 1.f));
    // The length of the transformed x axis gives canvas units per metre, whatever scale the canvas
    // applies.
    const float perMetre = glm::length(glm::vec2(f.toCanvas[0]));
    const mv::UiPlacement p = view->Resolve();
    const glm::vec4& r = p.localRect;
    const glm::vec2 centre(p.toCanvas * glm::vec3(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 1.f));
    const float height = r.w * glm::length(glm::vec2(p.toCanvas[1]));
    if (perMetre <= 0.f || height <= 0.f) return;
    FitTexture(height * mv::CanvasScaler::Current().scale);
    // The UI looks along +Z with canvas x to the right and y up; so does the camera.
    const glm::vec2 offset = (centre - feet) / perMetre;
    camera->orthographic = true;
    // Half the visible height in metres: a picture 400 units tall at 200 units per metre gives 400
    // * 0.5 / 200 = 1.
    camera->orthographicSize = height * 0.5f / perMetre;
    camera->transform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    camera->transform().SetPosition(twin->transform().position() + glm::vec3(offset, -10.f));
}

int X_RayCamera::TextureSideFor(float pixels, int maxSide) {
    // Adding 15 before the integer division rounds up: 300 pixels give 315 / 16 = 19, so a side of
    // 304.
    const int side = (static_cast<int>(std::ceil(std::max(pixels, 1.f))) + 15) / 16 * 16;
    return std::min(side, std::max(maxSide, 16));
}

void X_RayCamera::FitTexture(float pixels) {
    if (!texture || !texture->renderTarget) return;
    const int side = TextureSideFor(pixels, maxTextureSide);
    if (texture->width() == side && texture->height() == side) return;
    texture = std::make_shared<mv::Texture>(side, side, texture->name());
    texture->renderTarget = true;
    // The camera and the sprite still hold the old texture here, so both must be bound again.
    SetLive(enabled());
}

void X_RayCamera::LateUpdate() {
    // The search shows the game controller's displayed model unless told otherwise.
    if (!subject && GameManager::Instance) subject = GameManager::Instance->Model;
    if (!twin || !subject) return;
    CopyPose(subject->transform(), twin->transform());
    Frame();
}

}  // namespace moonvale

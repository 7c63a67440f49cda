/*
 * Stages two figures with the same look under a gradient sky, one light and a fixed camera. Each
 * figure is built and dressed before AttachSkinModel, which takes renderers and attachments from
 * the figure as it then stands and assigns the face pictures, so the face is chosen last.
 */
#include "content/shop/AccusedFaces.h"

#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/shop/SkinModel.h"

namespace moonvale {

void AccusedFaces::Build() {
    mv::RenderSettings::skybox = mv::RenderSettings::GradientSky({0.16f, 0.18f, 0.4f, 1.f}, {0.6f, 0.42f, 0.56f, 1.f});
    mv::GameObject* light = mv::GameObject::Create("Sun");
    light->AddComponent<mv::Light>();
    light->transform().SetEulerAngles({40.f, 160.f, 0.f});
    for (int i = 0; i < 2; ++i) {
        mv::GameObject* go = mv::GameObject::Create(i == 0 ? "Sad" : "Happy");
        Figure::Build(*go);
        Figure::Dress(*go, Look{1, 3, 2, "HatBeanie", "", "", ""});
        // The pair stands 1.4 apart, centred on the camera's x of 0.
        go->transform().SetPosition({i == 0 ? -0.7f : 0.7f, 0.f, 0.f});
        go->transform().SetEulerAngles({0.f, 180.f, 0.f});  // facing the camera
        SkinModel* model = LobbyFigures::AttachSkinModel(*go);
        if (i == 0) model->ChangeSadFace();
        else model->ChangeHappyFace();
    }
    mv::GameObject* cam = mv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<mv::Camera>()->fieldOfView = 40.f;
    cam->transform().SetPosition({0.f, 1.6f, -8.5f});
    // Aimed after the position is set, since the direction depends on where the camera stands:
    // slightly down, from height 1.6 to 1.1.
    cam->transform().LookAt({0.f, 1.1f, 0.f});
}

}  // namespace moonvale

/*
 * Lays out a complete small scene: ground, light, a centred row of figures and a camera that backs
 * away in proportion to the row's width. The wolf and the witch take the two ends, and the places
 * between them are filled from kLooks.
 */
#include "content/rig/FigureRowScene.h"

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/rig/Figure.h"
#include "content/rig/StoryFigures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace moonvale {

namespace {
// Six villagers in shop looks: distinct skins, faces and things worn.
const Look kLooks[] = {
    {0, 1, 1, "HatTop", "", "GlassRound", "HandLantern"},
    {4, 10, 5, "", "HairPonytail", "GlassHeart", "HandFlower"},
    {2, 2, 2, "HatStraw", "", "", "HandPitchfork"},
    {5, 4, 8, "HatCrown", "HairShort", "GlassMonocle", "HandBook"},
    {11, 7, 7, "HatBeanie", "", "GlassStar", "HandCandle"},
    {8, 9, 3, "", "HairSpiky", "GlassSun", "HandBasket"},
};
constexpr float kSpacing = 1.5f;

void Ground() {
    auto* ground = mv::GameObject::Create("Ground");
    auto* r = ground->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane({30, 30});
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    // Plain white leaves the material's colour unchanged.
    m->mainTexture = ArtLibrary::White();
    m->color = palette::Lime;
    r->materials.push_back(m);
}

void Sun() {
    auto* sun = mv::GameObject::Create("Sun");
    sun->AddComponent<mv::Light>();
    sun->transform().SetEulerAngles({50, 150, 0});  // from above, front left
}

void MainCamera(float rowWidth) {
    auto* cam = mv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* c = cam->AddComponent<mv::Camera>();
    c->fieldOfView = 40.f;
    c->clearFlags = mv::CameraClear::SolidColor;
    c->backgroundColor = palette::Sky;
    // Far enough in front of the row to take it all in on a tall phone screen.
    cam->transform().SetPosition({0, 2.5f, rowWidth * 2.6f + 2.f});
    // Called after the position is set, since the direction depends on it; the target is about
    // mid-height on the figures.
    cam->transform().LookAt({0, 1.0f, 0});
}
}  // namespace

void FigureRowScene::Build() {
    Ground();
    Sun();
    // Eight figures have seven gaps, so the row is 10.5 wide and the camera stands at z 29.3.
    const float width = (FigureCount - 1) * kSpacing;
    for (int i = 0; i < FigureCount; ++i) {
        auto* go = mv::GameObject::Create("Figure" + std::to_string(i));
        // Places 1 to 6 read kLooks[0] to kLooks[5], so FigureCount must stay two above the number
        // of looks.
        if (i == 0) StoryFigures::BuildWolf(*go);
        else if (i == FigureCount - 1) StoryFigures::BuildWitch(*go);
        else {
            Figure::Build(*go);
            Figure::Dress(*go, kLooks[i - 1]);
        }
        // Centres the row on x = 0, from -5.25 to 5.25.
        go->transform().SetPosition({-width * 0.5f + i * kSpacing, 0, 0});
    }
    MainCamera(width);
}

}  // namespace moonvale

#include "content/BenchSceneUi.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace moonvale {
namespace {

// Places an element by its top-left corner in top-left canvas units.
mv::RectTransform* Place(const std::string& name, mv::Transform* parent, glm::vec4 rect) {
    mv::RectTransform* rt = mv::RectTransform::Create(name, parent);
    rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rt->pivot = {0.f, 1.f};
    rt->anchoredPosition = {rect.x, -rect.y};
    rt->sizeDelta = {rect.z, rect.w};
    return rt;
}

mv::Text* AddLabel(mv::RectTransform* rt, const std::string& text, float size, glm::vec4 color) {
    auto* t = rt->gameObject()->AddComponent<mv::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->color = color;
    t->settings.wrap = false;
    return t;
}

// A small atlas: a checked panel face and a plain button face.
struct BenchSprites {
    mv::SpriteAtlas atlas{64, "BenchUiAtlas"};
    std::shared_ptr<mv::Sprite> panel, button;
    BenchSprites() {
        mv::Texture face(24, 24, "panel");
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                face.SetPixel(x, y, (x / 4 + y / 4) % 2 ? glm::vec4(1.f) : glm::vec4(0.8f, 0.75f, 0.6f, 1.f));
        panel = atlas.Add("panel", face);
        button = atlas.AddSolid("button", glm::vec4(1.f));
    }
};

void AddButton(mv::Transform* canvas, const BenchSprites& s, int i) {
    mv::RectTransform* rt = Place("Button", canvas, {60.f + i * 205.f, 1700.f, 140.f, 70.f});
    auto* img = rt->gameObject()->AddComponent<mv::Image>();
    img->sprite = s.button;
    img->color = {0.95f, 0.6f, 0.2f, 1.f};
    rt->gameObject()->AddComponent<mv::Button>();
    mv::RectTransform* label = mv::RectTransform::Create("Text", &rt->transform());
    label->Stretch();
    AddLabel(label, "Ask", 34.f, glm::vec4(1.f))->SetAlignment(mv::TextAnchor::MiddleCenter);
}

}  // namespace

void BuildBenchUi() {
    BenchSprites sprites;  // the images keep the atlas texture alive
    mv::GameObject* root = mv::GameObject::Create("UI Canvas");
    root->AddComponent<mv::Canvas>();
    mv::Transform* canvas = &root->transform();
    for (int i = 0; i < 5; ++i) {
        auto* img = Place("Panel", canvas, {40.f + i * 205.f, 1500.f, 180.f, 300.f})->gameObject()->AddComponent<mv::Image>();
        img->sprite = sprites.panel;
        img->color = {1.f, 1.f, 1.f, 0.9f};
    }
    for (int i = 0; i < 5; ++i) AddButton(canvas, sprites, i);
    for (int i = 0; i < 30; ++i)
        AddLabel(Place("Label", canvas, {40.f + (i % 3) * 340.f, 80.f + (i / 3) * 60.f, 330.f, 50.f}),
                 "Suspect 12: the baker", 30.f, glm::vec4(1.f));
}

}  // namespace moonvale

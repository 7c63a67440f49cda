/*
 * Builds a fixed screen of UI elements in one pass and leaves one component on the canvas root
 * that keeps the label texts changing. A label's text depends only on its index and a whole
 * second, and the seconds come from summed frame steps, so equal steps give equal texts. The
 * labels must reach the ticker in index order, because that index picks both the text and the
 * moment it changes.
 */
#include "content/BenchSceneUi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace moonvale {
namespace {

// Sizes the name table and the ticker's shown_ array, and sets the stagger between labels. Raising
// it without adding names leaves null entries in kNames, from which Caption would build a
// std::string.
constexpr int kLabels = 30;

constexpr const char* kNames[kLabels] = {
    "Ada", "Bram", "Cora", "Dell", "Edda", "Finn", "Greta", "Hugo", "Ilse", "Jory",
    "Kasia", "Lorn", "Mara", "Nils", "Odile", "Pim", "Quill", "Rosa", "Sten", "Tilde",
    "Ulric", "Vera", "Wim", "Xenia", "Yorick", "Zelda", "Abel", "Bette", "Cyril", "Dagny"};
constexpr const char* kTrades[] = {"baker", "smith", "miller", "weaver", "tanner",
                                   "cooper", "potter", "fisher", "mason", "brewer"};
constexpr int kTradeCount = sizeof(kTrades) / sizeof(kTrades[0]);

// Places an element by its top-left corner in top-left canvas units.
mv::RectTransform* Place(const std::string& name, mv::Transform* parent, glm::vec4 rect) {
    mv::RectTransform* rt = mv::RectTransform::Create(name, parent);
    // Both anchors sit on the parent's top-left corner, where y grows upwards, so a distance down
    // is negated below: a panel at y 1500 gets -1500.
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

// A small atlas: a checked panel face and a plain face the buttons tint.
struct BenchSprites {
    mv::SpriteAtlas atlas{64, "BenchUiAtlas"};
    std::shared_ptr<mv::Sprite> panel, plain;
    BenchSprites() {
        mv::Texture face(24, 24, "panel");
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                face.SetPixel(x, y, (x / 4 + y / 4) % 2 ? glm::vec4(1.f) : glm::vec4(0.8f, 0.75f, 0.6f, 1.f));
        panel = atlas.Add("panel", face);
        plain = atlas.AddSolid("plain", glm::vec4(1.f));
    }
};

// A button as a toolkit without sliced sprites builds one: a dark frame, the
// face inset in it, and its label.
void AddButton(mv::Transform* canvas, const BenchSprites& s, int i) {
    static constexpr const char* kCaptions[] = {"Ask", "Search", "Accuse", "Shop", "Spin"};
    // Keeps button i within panel i: the first spans 48 to 212 across, its panel 40 to 220.
    mv::RectTransform* rt = Place("Button", canvas, {48.f + i * 205.f, 1690.f, 164.f, 84.f});
    auto* frame = rt->gameObject()->AddComponent<mv::Image>();
    frame->sprite = s.plain;
    frame->color = {0.35f, 0.16f, 0.05f, 1.f};
    rt->gameObject()->AddComponent<mv::Button>();
    mv::RectTransform* face = mv::RectTransform::Create("Face", &rt->transform());
    face->Stretch({6.f, 6.f, 6.f, 6.f});
    auto* img = face->gameObject()->AddComponent<mv::Image>();
    img->sprite = s.plain;
    img->color = {0.95f, 0.6f, 0.2f, 1.f};
    // The face covers most of the frame, and the Button sits on the frame, so the face must not
    // take the press.
    img->raycastTarget = false;
    mv::RectTransform* label = mv::RectTransform::Create("Text", &face->transform());
    label->Stretch();
    AddLabel(label, kCaptions[i], 32.f, glm::vec4(1.f))->SetAlignment(mv::TextAnchor::MiddleCenter);
}

// Rewrites every label once a second with a name, a trade and a number, the
// labels' seconds staggered across the frames (as a game's counters and
// timers fall due at different moments).
class BenchLabelTicker : public mv::Component {
public:
    std::vector<mv::Ref<mv::Text>> labels;

    void Update() override {
        elapsed_ += mv::Time::deltaTime();
        for (size_t i = 0; i < labels.size(); ++i) {
            // Label i runs i/30 of a second ahead: label 15 changes at 0.5 s, label 0 at 1 s. At
            // 60 frames a second that spreads thirty rewrites to about one every second frame.
            const int second = static_cast<int>(elapsed_ + static_cast<float>(i) / kLabels);
            // shown_ starts at 0, the second BuildBenchUi captions the labels with, so a label
            // keeps its first text until its own second falls due.
            if (second == shown_[i]) continue;
            shown_[i] = second;
            if (mv::Text* t = labels[i].get()) t->SetText(Caption(static_cast<int>(i), second));
        }
    }

    static std::string Caption(int label, int second) {
        // The unsigned product wraps, and its upper 16 bits modulo 1000 give a number from 0 to
        // 999. Label 1 at second 0 takes name 1 and trade 3, "Bram the weaver"; a second later it
        // is "Cora the tanner".
        uint32_t h = static_cast<uint32_t>(label * 7919 + second * 104729) * 2654435761u;
        return std::string(kNames[(label + second) % kLabels]) + " the " +
               kTrades[(label * 3 + second) % kTradeCount] + ": " + std::to_string((h >> 16) % 1000);
    }

private:
    float elapsed_ = 0.f;
    int shown_[kLabels] = {};
};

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
    auto* ticker = root->AddComponent<BenchLabelTicker>();
    for (int i = 0; i < kLabels; ++i) {
        // Three columns, ten rows: label 29 lands in column 2, row 9, at x 720, y 620.
        mv::RectTransform* rt = Place("Label", canvas, {40.f + (i % 3) * 340.f, 80.f + (i / 3) * 60.f, 330.f, 50.f});
        ticker->labels.push_back(AddLabel(rt, BenchLabelTicker::Caption(i, 0), 30.f, glm::vec4(1.f)));
    }
}

}  // namespace moonvale

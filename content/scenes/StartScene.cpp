/*
 * Assembles the loading stage: an object with LoadingStartManager and its canvas, then separate
 * objects for GameService and the sound manager. The canvas is drawn from plain tinted boxes, one
 * generated disc texture and two labels, so this code loads no picture for it. Box and Label place
 * things from the parent's centre with y up, unlike the screens kit, which counts from the top
 * left with y down. The finished canvas hands its group, bar fill and percentage text to the
 * manager, which is why the manager component has to exist first.
 */
#include "content/scenes/Scenes.h"
#include "content/scenes/SoundManagerPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameService.h"
#include "game/core/LoadingStartManager.h"

namespace moonvale {
namespace {
using namespace mv;

constexpr glm::vec4 kNight{0.09f, 0.11f, 0.22f, 1.f};
constexpr glm::vec4 kMoon{0.99f, 0.93f, 0.7f, 1.f};
constexpr glm::vec4 kBarBack{0.2f, 0.23f, 0.38f, 1.f};
constexpr glm::vec4 kBarFill{0.98f, 0.72f, 0.28f, 1.f};

Image* Box(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size, glm::vec4 color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    return img;
}

Text* Label(const std::string& name, Transform* parent, glm::vec2 pos, float size, const std::string& text) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchoredPosition = pos;
    // The box is 1.6 times the font size high, so the 120 title gets 192 units and the 56
    // percentage gets 89.6.
    rt->sizeDelta = {900.f, size * 1.6f};
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

// A soft-edged white disc; the image's colour tints it.
std::shared_ptr<Sprite> Disc() {
    constexpr int kSize = 128;
    auto tex = std::make_shared<Texture>(kSize, kSize, "Disc");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Adding 0.5 measures from the pixel's centre. Alpha is then 64 minus the distance,
            // clamped: pixel (64, 64) lies 0.7 away and is opaque, (0, 64) lies 63.5 away and gets
            // about 0.5, and the corners get 0. That one-pixel ramp is the soft edge.
            float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize * 0.5f));
            tex->SetPixel(x, y, {1.f, 1.f, 1.f, glm::clamp(kSize * 0.5f - d, 0.f, 1.f)});
        }
    tex->MarkDirty();
    return Sprite::FromTexture(tex);
}

// The loading screen drawn above everything: night sky, the moon, the title and the bar.
void BuildLoadingCanvas(LoadingStartManager& loading) {
    GameObject* canvasGo = GameObject::Create("LoadingCanvas");
    canvasGo->transform().SetParent(&loading.transform(), false);
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>()->sortOrder = 1000;
    RectTransform* groupRt = RectTransform::Create("group", &canvasGo->transform());
    groupRt->Stretch();
    auto* group = groupRt->gameObject()->AddComponent<CanvasGroup>();
    groupRt->gameObject()->AddComponent<Image>()->color = kNight;  // blocks taps while loading
    auto disc = Disc();
    // Siblings draw in creation order, so the glow must come before the moon: it is 340 wide
    // against 260 and shows as a faint rim of 40 units. Both craters lie inside the moon's radius
    // of 130, and all four images share one sprite.
    Box("Glow", &groupRt->transform(), {0.f, 420.f}, {340.f, 340.f}, {kMoon.r, kMoon.g, kMoon.b, 0.15f})->sprite = disc;
    Box("Moon", &groupRt->transform(), {0.f, 420.f}, {260.f, 260.f}, kMoon)->sprite = disc;
    Box("Crater", &groupRt->transform(), {-50.f, 450.f}, {60.f, 60.f}, {0.9f, 0.82f, 0.6f, 1.f})->sprite = disc;
    Box("Crater2", &groupRt->transform(), {40.f, 370.f}, {40.f, 40.f}, {0.9f, 0.82f, 0.6f, 1.f})->sprite = disc;
    Label("txtTitle", &groupRt->transform(), {0.f, 120.f}, 120.f, "Moonvale");
    Box("BarBack", &groupRt->transform(), {0.f, -520.f}, {760.f, 56.f}, kBarBack);
    // Same centre as BarBack but 20 narrower and 16 lower in height, which leaves a border of 10
    // at the sides and 8 above and below. The fill starts at 0 to agree with the "0%" text.
    Image* fill = Box("imgLoading", &groupRt->transform(), {0.f, -520.f}, {740.f, 40.f}, kBarFill);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.f;
    Text* pct = Label("percent", &groupRt->transform(), {0.f, -620.f}, 56.f, "0%");
    loading.group = group;
    loading.imgLoading = fill;
    loading.percent = pct;
}
}  // namespace

void BuildStartScene(mv::Scene&) {
    mv::GameObject* loadingGo = mv::GameObject::Create("LoadingStartManager");
    auto* loading = loadingGo->AddComponent<LoadingStartManager>();
    BuildLoadingCanvas(*loading);
    mv::GameObject::Create("GameService")->AddComponent<GameService>();
    BuildSoundManager(*mv::GameObject::Create("SoundManager"));
}

}  // namespace moonvale

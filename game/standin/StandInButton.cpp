/*
 * Builds labelled buttons in code and places them on a shared grid of 27 slots, three across and
 * nine down. MakeStandInButton first makes sure the parent has a canvas, then creates the button,
 * takes a slot and turns its number into a position. The slots are shared by all parents, so
 * buttons of different screens also keep apart.
 */
#include "game/standin/StandInButton.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moonvale {
namespace {
using namespace mv;

constexpr int kColumns = 3, kRows = 9;
constexpr float kWidth = 320.f, kHeight = 130.f, kGap = 20.f, kTop = 520.f;

// Live placeholder buttons by slot; a slot is free again once its button is gone.
std::vector<Ref<GameObject>>& Slots() {
    // The references don't keep a button alive; one that is gone reads as empty, which frees its
    // slot without any release call.
    static std::vector<Ref<GameObject>> slots(kColumns * kRows);
    return slots;
}

int TakeSlot(GameObject* button) {
    auto& slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) {
            slots[i] = button;
            return static_cast<int>(i);
        }
    return static_cast<int>(slots.size()) - 1;  // full: share the last slot
}

void EnsureCanvas(Transform* parent) {
    // A canvas anywhere up the parent chain is enough, so a second button on the same parent adds
    // nothing.
    if (parent->gameObject()->GetComponentInParent<Canvas>()) return;
    GameObject* go = parent->gameObject();
    if (!go->GetComponent<RectTransform>()) go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>();
}
}  // namespace

GameObject* MakeStandInButton(Transform* parent, const std::string& name, std::function<void()> onClick) {
    if (parent) EnsureCanvas(parent);
    RectTransform* rt = RectTransform::Create(name, parent);
    GameObject* go = rt->gameObject();
    const int slot = TakeSlot(go);
    const int col = slot % kColumns, row = slot / kColumns;
    rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});  // top left; anchors count upwards
    rt->pivot = {0.f, 1.f};
    // Slot 4 is column 1, row 1: x = 60 + 340 = 400 and y = -(520 + 150) = -670. The y is negative
    // because the anchor is at the top and values grow upwards.
    rt->anchoredPosition = {60.f + col * (kWidth + kGap), -(kTop + row * (kHeight + kGap))};
    rt->sizeDelta = {kWidth, kHeight};
    go->AddComponent<Image>()->color = {0.96f, 0.62f, 0.22f, 1.f};
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    RectTransform* label = RectTransform::Create("Label", &go->transform());
    label->Stretch();
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText(name);
    text->SetFontSize(40.f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    return go;
}

}  // namespace moonvale

/*
 * Draws up to three catalogue entries into the strip and matches tapped buttons against them by
 * sprite. Start wires the buttons and fills ListItem, so it has to run before RandomItem, which
 * draws from that list and starts the countdown. A matching tap in ClickImage starts Anim, which
 * hides the button and its slot after the effect and adds to click.
 */
#include "game/roles/FindItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/roles/ActionManager.h"
#include "game/roles/RoleFeedback.h"
#include "game/util/ArtCatalog.h"

namespace moonvale {

FindItem* FindItem::intances = nullptr;

void FindItem::Awake() { intances = this; }

void FindItem::OnDestroy() {
    if (intances == this) intances = nullptr;
}

void FindItem::Start() {
    finding_.assign(buttons.size(), 0);
    // The index is captured by value, so each button keeps its own id after the loop ends.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->onClick.AddListener([this, id = static_cast<int>(i)] { ClickImage(id); });
    // A copy: draws erase from ListItem and leave the catalogue whole.
    ListItem = items.ItemList;
}

void FindItem::RandomItem() {
    for (int slot = 0; slot < kStrip && slot < static_cast<int>(PictureFind.size()); ++slot) {
        if (ListItem.empty()) break;
        int pick = mv::Random::Range(0, static_cast<int>(ListItem.size()));
        if (PictureFind[slot]) PictureFind[slot]->sprite = ArtCatalog::Sprite(ListItem[pick]);
        // A drawn entry leaves the list and cannot be drawn again. With two entries the third slot
        // keeps the sprite it had.
        ListItem.erase(ListItem.begin() + pick);
    }
    if (ActionManager* am = ActionManager::manager) {
        if (am->TimerGO) am->TimerGO->SetActive(true);
        am->countdown = true;
    }
}

std::shared_ptr<mv::Sprite> FindItem::SpriteOf(const mv::Ref<mv::Image>& image) {
    if (!image || !image->gameObject()->activeSelf()) return nullptr;
    return image->sprite;
}

std::shared_ptr<mv::Sprite> FindItem::ButtonSprite(int id) const {
    if (id < 0 || id >= static_cast<int>(buttons.size()) || !buttons[id]) return nullptr;
    mv::GameObject* go = buttons[id]->gameObject();
    if (!go->activeSelf()) return nullptr;
    auto* image = go->GetComponent<mv::Image>();
    return image ? image->sprite : nullptr;
}

bool FindItem::Finding(int id) const {
    return id >= 0 && id < static_cast<int>(finding_.size()) && finding_[id];
}

void FindItem::ClickImage(int id) {
    RoleFeedback::Play(GameSound::Seer);  // every tap, found or not
    // A button whose find is running ignores further taps, so it counts once.
    if (Finding(id)) return;
    std::shared_ptr<mv::Sprite> sprite = ButtonSprite(id);
    // Without this test a null sprite would equal the null that SpriteOf gives for a hidden slot,
    // and the tap would count as a find.
    if (!sprite) return;
    for (int slot = 0; slot < static_cast<int>(PictureFind.size()); ++slot) {
        // Compares pointers: both sides must hold the same sprite object, not merely the same
        // picture.
        if (SpriteOf(PictureFind[slot]) != sprite) continue;
        mv::Tweens::ShakeScale(&PictureFind[slot]->transform(), 1.f, 0.5f, 10, 90.f, true);
        mv::Tweens::Scale(&buttons[id]->transform(), 1.3f, kFindTime);
        finding_[id] = 1;
        last = StartCoroutine(Anim(id, slot));
    }
}

mv::Routine FindItem::Anim(int id, int slot) {
    co_await mv::Wait(kFindTime);
    // Each find runs its own half second: a second object found meanwhile counts too.
    if (buttons[id]) buttons[id]->gameObject()->SetActive(false);
    if (PictureFind[slot]) PictureFind[slot]->gameObject()->SetActive(false);
    // The button is hidden by now, so ButtonSprite gives null and a later tap cannot count even
    // with the mark cleared.
    finding_[id] = 0;
    ++click;
}

}  // namespace moonvale

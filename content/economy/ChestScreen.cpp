// The key-chest popup: the prize on a ribbon, nine chests in a 3 x 3 grid, the
// keys held, and the video, done and close buttons.
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/economy/RewardArt.h"
#include "content/economy/RewardScreens.h"
#include "content/shop/ShopScreenArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PopupChestKey.h"

namespace moonvale::screens {
using namespace ui;

namespace {
// Shows a picture in its own proportions and lets touches pass through, so decoration never blocks
// a button. The sprite may be null, as for the reward icons, which get their picture after the
// build.
mv::Image* Sprite(const std::string& name, mv::Transform* parent, glm::vec2 pos, glm::vec2 size,
                  std::shared_ptr<mv::Sprite> sprite) {
    auto* img = Box(name, parent, kCenter, pos, size)->gameObject()->AddComponent<mv::Image>();
    img->sprite = std::move(sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}
}  // namespace

// Adds the popup component first, then hands it each widget as it is made, so the popup's own code
// finds its parts through these fields and lists. A widget created here but not stored in a field
// is plain decoration.
PopupChestKey* BuildChestPopup(mv::Transform* screens) {
    mv::RectTransform* root = Fill("PopupChestKey", screens);
    mv::Transform* t = &root->transform();
    Backdrop("Backdrop", t, palette::Rgb(14, 12, 36, 235));
    auto* popup = root->gameObject()->AddComponent<PopupChestKey>();

    mv::Image* panel = Picture("Panel", t, kCenter, {0.f, -20.f}, {960.f, 1400.f}, "Frame", colour::Parchment);
    // Children of p are placed from the panel, which sits 20 below the screen's centre; children
    // of t are placed from the screen itself. Moving the panel therefore leaves the video, done
    // and close buttons where they are.
    mv::Transform* p = &panel->transform();
    mv::Image* ribbon = Picture("Ribbon", p, kTop, {0.f, 0.f}, {700.f, 150.f}, "Pill", palette::Purple);
    Outlined(Label("Title", &ribbon->transform(), kCenter, {0.f, 4.f}, {640.f, 110.f}, 78.f, "KEY CHESTS",
                   palette::Yellow), 6.f);

    // The prize, glowing, above the chests.
    Label("PrizeLabel", p, kTop, {0.f, -150.f}, {700.f, 60.f}, 46.f, "One chest holds the prize!", colour::Ink, false);
    Sprite("Burst", p, {0.f, 380.f}, {320.f, 320.f}, RewardArt::Sprite("Burst"));
    popup->imgIconReward = Sprite("imgIconReward", p, {0.f, 380.f}, {128.f, 128.f}, nullptr);

    for (int i = 0; i < 9; ++i) {
        // Column is i % 3 and row is i / 3, counted from the top left. Chest 0 lands at (-280,
        // 120), chest 5 at (280, -130) and chest 8 at (280, -380).
        const glm::vec2 at{(i % 3 - 1) * 280.f, 120.f - (i / 3) * 250.f};
        mv::RectTransform* cell = Box("Chest_" + std::to_string(i), p, kCenter, at, {240.f, 220.f});
        auto* chest = cell->gameObject()->AddComponent<ItemChest>();
        Sprite("Open", &cell->transform(), {0.f, -10.f}, {200.f, 200.f}, RewardArt::Sprite("ChestOpen"));
        mv::Image* closed = Sprite("btnChest", &cell->transform(), {0.f, -10.f}, {220.f, 220.f}, RewardArt::Sprite("Chest"));
        // Sprite() turns touches off, so they must be turned on again here: this image is the
        // button's touch area.
        closed->raycastTarget = true;
        chest->btnChest = closed->gameObject()->AddComponent<mv::Button>();
        chest->btnChest->transition = mv::Button::Transition::Scale;
        chest->objRewardCoin = Sprite("objRewardCoin", &cell->transform(), {0.f, 30.f}, {110.f, 110.f},
                                      ArtLibrary::Sprite("Coin"))->gameObject();
        chest->imgIconReward = Sprite("imgIconReward", &cell->transform(), {0.f, 30.f}, {128.f, 128.f}, nullptr);
        chest->txtAmountCoin = Outlined(Label("txtAmountCoin", &cell->transform(), kCenter, {0.f, -70.f}, {220.f, 70.f},
                                              56.f, "+0", palette::Yellow), 5.f);
        // The list keeps grid order, so entry i is the object named Chest_i.
        popup->listChest.push_back(chest);
    }

    // The keys sit at x -120, 0 and 120. Their y of -592 is inside the panel, which is itself at
    // -20, so on the screen they are at -612, the same height as the video button, which is not a
    // child of the panel. Change one and the other must follow.
    for (int i = 0; i < 3; ++i)
        popup->listKey.push_back(Sprite("Key_" + std::to_string(i), p, {(i - 1) * 120.f, -592.f}, {100.f, 100.f},
                                        ArtLibrary::Sprite("Key")));

    // The keys and the video button share the row under the chests: the button shows once the keys are gone.
    popup->btnVideo = Button("btnVideo", t, kCenter, {0.f, -612.f}, {460.f, 130.f}, palette::Purple, "+3 KEYS", 60.f);
    popup->btnDone = Button("btnDone", t, kCenter, {0.f, -800.f}, {400.f, 140.f}, colour::Play, "DONE", 64.f);
    mv::Button* close = Button("btnClose", t, kTopRight, {-90.f, -270.f}, {130.f, 130.f}, palette::Red, "", 0.f);
    Sprite("Icon", &close->transform(), {0.f, 4.f}, {80.f, 80.f}, ShopScreenArt::Sprite("Close"));
    popup->btnClose = close;
    // Hidden last, once all parts are wired; whoever opens the popup has to activate this root.
    root->gameObject()->SetActive(false);
    return popup;
}

}  // namespace moonvale::screens

/*
 * Builds three full-screen layouts and wires their widgets into the UiWin, UiLose and
 * PopupRewardEndGame components that run them. Each builder makes a stretched root, switches it
 * off, fills it from back to front and returns the component; nothing here switches a root on
 * again. Positions are centres on the 1080 x 1920 reference, measured from the top left of the
 * direct parent, so nested parts use their parent's own space. The figures are the exception: they
 * are placed from the screen's centre with y up. Starting values such as empty fills and "+0" are
 * placeholders for the components to replace.
 */
#include "content/screens/EndScreens.h"

#include <array>
#include <cmath>

#include "content/roles/RolePanel.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/UiFigure.h"
#include "content/art/Palette.h"
#include "content/art/UiArt.h"
#include "content/economy/RewardArt.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ForceBar.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/shop/SkinModel.h"

namespace moonvale {
namespace {
using namespace kit;

// How far the lose pose bows the figure's face forward, in degrees.
constexpr float kLoseLean = 48.f;

// A rounded face from the interface art, sliced over the box it was drawn as.
mv::Image* Rounded(mv::Image* image, const char* sprite) {
    image->sprite = UiArt::Sprite(sprite);
    // With this off, an image that has no sprite draws nothing instead of a plain rectangle.
    image->drawWithoutSprite = false;
    image->type = mv::Image::Type::Sliced;
    return image;
}

// A button with the raised, rounded face (its flat lip is not needed then).
mv::Button* RoundButton(mv::Button* button) {
    Rounded(button->gameObject()->GetComponent<mv::Image>(), "Button");
    // The lip is found by the name kit::Button gives it, so the two must stay in step. A button
    // without one is left as it is.
    if (auto* lip = button->transform().Find("Lip")) lip->gameObject()->SetActive(false);
    return button;
}

// The multiplier bar: five coloured zones under a sweeping handle.
ForceBar* BuildForceBar(mv::Transform* parent) {
    constexpr float kWidth = 820.f;
    auto* bar = Rect("ForceBar", parent, {540, 1330}, {kWidth, 150});
    mv::Transform* t = &bar->transform();
    const std::array<glm::vec4, 5> colours{kOrange, kGold, kGreen, kGold, kOrange};
    const std::array<const char*, 5> labels{"x2", "x4", "x6", "x4", "x2"};
    Box("Frame", t, {kWidth / 2, 95}, {kWidth + 16, 86}, kInk);
    for (int i = 0; i < 5; ++i) {
        // Each zone is a fifth of 820, or 164 wide, so the centres fall at 82, 246, 410, 574 and
        // 738. The boxes are drawn 6 narrower, letting the dark frame show as gaps between them.
        // The labels are only drawn: ForceBar receives just the range and the handle, so changing
        // a text or colour here changes no multiplier.
        glm::vec2 c{kWidth / 10 + i * kWidth / 5, 95};
        Box(std::string("Zone") + labels[i], t, c, {kWidth / 5 - 6, 72}, colours[i]);
        Label(std::string("Label") + labels[i], t, c, {kWidth / 5, 72}, labels[i], 46);
    }
    auto* force = bar->gameObject()->AddComponent<ForceBar>();
    // The range is in the same units as the handle's x, 0 at the left end and 820 at the right. It
    // must follow kWidth, or the sweep no longer matches the zones.
    force->MinPosition = 0.f;
    force->MaxPosition = kWidth;
    auto* handle = mv::RectTransform::Create("handle", t);
    // Anchored to the bar's top left by hand, with y up, so -95 lines the handle up with the
    // zones, whose centres are 95 down.
    handle->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    handle->pivot = {0.5f, 0.5f};
    handle->sizeDelta = {40, 130};
    handle->anchoredPosition = {0.f, -95.f};
    handle->gameObject()->AddComponent<mv::Image>()->color = kCream;
    Box("Needle", &handle->transform(), {20, 65}, {14, 118}, kInk);
    force->handle = handle;
    // The handle's x counts from the bar's left end: offset the rect's origin there.
    return force;
}

void BuildRewardBar(mv::Transform* parent, UiWin& win) {
    auto* row = Rect("RewardBar", parent, {540, 1150}, {900, 170});
    mv::Transform* t = &row->transform();
    Picture("IconFrame", t, {110, 85}, {170, 170}, "UiDisc", kPanelLight);
    // Background and icon share one rectangle. The icon fills vertically from 0 over the dark
    // tinted copy, so progress shows as the picture being coloured in. Both have no sprite yet and
    // stay invisible until one is set; they need the same one to overlap exactly.
    win.iconRewardBg = Picture("iconRewardBg", t, {110, 85}, {130, 130}, "", {0.25f, 0.25f, 0.3f, 0.8f});
    win.iconReward = Picture("iconReward", t, {110, 85}, {130, 130}, "");
    win.iconReward->type = mv::Image::Type::Filled;
    win.iconReward->fillMethod = mv::Image::FillMethod::Vertical;
    win.iconReward->fillAmount = 0.f;
    Box("BarBack", t, {540, 85}, {620, 60}, kInk);
    // The fill is 16 smaller than BarBack each way, leaving a dark border of 8. The percentage is
    // created after it so that the text stays readable on top.
    win.imgProcessReward = Box("imgProcessReward", t, {540, 85}, {604, 44}, kGreen);
    win.imgProcessReward->type = mv::Image::Type::Filled;
    win.imgProcessReward->fillMethod = mv::Image::FillMethod::Horizontal;
    win.imgProcessReward->fillAmount = 0.f;
    win.txtProcessReward = Label("txtProcessReward", t, {540, 85}, {300, 56}, "0%", 40);
    Label("NextReward", t, {540, 25}, {620, 50}, "NEXT REWARD", 34, kGold);
    win.txtCoinReward = Label("txtCoinReward", t, {110, 160}, {200, 50}, "", 38, kGold);
}

// The video button: child 0 the normal face (badge and the multiplied coins),
// child 1 the alternative face.
mv::Button* BuildX3Button(mv::Transform* parent, UiWin& win) {
    // Assembled by hand because kit::Button would put its lip and label in as the first children,
    // and here child 0 and child 1 must be the two faces. Add further children after them.
    auto* back = Box("btnX3Coin", parent, {540, 1520}, {720, 180}, kGreen);
    auto* button = back->gameObject()->AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    mv::Transform* t = &back->transform();
    auto* face = Rect("Face", t, {360, 90}, {720, 180});
    Picture("VideoBadge", &face->transform(), {110, 86}, {120, 120}, "VideoBadge");
    win.txtCoinBonus = Label("txtCoinBonus", &face->transform(), {400, 70}, {440, 90}, "+0", 70, kGold);
    Label("Watch", &face->transform(), {400, 138}, {440, 50}, "WATCH & MULTIPLY", 32);
    auto* free = Rect("FaceFree", t, {360, 90}, {720, 180});
    win.txtCoinBonusFree = Label("txtCoinBonusFree", &free->transform(), {360, 90}, {600, 100}, "+0", 70, kGold);
    // Only one face may show at a time, as both cover the whole button; the normal one starts
    // visible.
    free->gameObject()->SetActive(false);
    // Created last to keep the faces' indices. Its centre is 7 above the bottom edge, as in
    // kit::Button, and it ignores taps so that they reach the button's own image.
    Box("Lip", t, {360, 173}, {720, 14}, kGreen * glm::vec4(0.7f, 0.7f, 0.7f, 1.f))->raycastTarget = false;
    return button;
}

// Two fans of coins either side of the dancing figure, between the role strip
// above and the reward bar below, so they never cover the title or its line.
void BuildCoinBurst(mv::Transform* parent, UiWin& win) {
    auto* fx = Rect("objFx", parent, {540, 815}, {10, 10});
    for (int i = 0; i < 12; ++i) {
        const float side = i < 6 ? 1.f : -1.f;
        // Six steps of 12 degrees run from -30 to 30. Coins 0 to 5 go right and 6 to 11 repeat the
        // same angles and radii mirrored to the left. Coin 0 has a radius of 380, so it sits about
        // 329 right of the centre and 161.5 above it, since y counts down and is squashed by 0.85.
        // The added 5 is the middle of the 10 x 10 parent.
        const float a = glm::radians(-30.f + 12.f * static_cast<float>(i % 6));
        const float r = i % 2 ? 440.f : 380.f;
        Picture("Coin" + std::to_string(i), &fx->transform(),
                {5 + side * std::cos(a) * r, 5 + std::sin(a) * r * 0.85f}, {90, 90}, "Coin");
    }
    fx->gameObject()->SetActive(false);
    win.objFx = fx->gameObject();
}

mv::Image* Backdrop(mv::Transform* t, glm::vec4 colour) {
    auto* back = Box("Backdrop", t, {540, 960}, {1080, 1920}, colour);
    Picture("Glow", t, {540, 760}, {900, 900}, "UiDisc", {1.f, 0.9f, 0.5f, 0.10f});
    return back;
}

}  // namespace

UiWin* BuildUiWinScreen(mv::Transform* canvas) {
    auto* root = Stretch("UiWin", canvas);
    root->gameObject()->SetActive(false);
    mv::Transform* t = &root->transform();
    // Has to be the first child, since whatever is created later draws over it.
    Backdrop(t, kNight);
    Label("txtTitle", t, {540, 230}, {1000, 150}, "CASE SOLVED!", 110, kGold);
    Label("Subtitle", t, {540, 340}, {1000, 70}, "The werewolf is caught!", 46);
    BuildRolePanel(t, {540, 450});
    auto* win = root->gameObject()->AddComponent<UiWin>();
    // Needs the component, whose objFx it sets, and runs before the figure is built so that the
    // coins draw behind the dancer.
    BuildCoinBurst(t, *win);
    // Counts from the screen's centre with y up, so -1060 + 960 = -100 puts the feet 1060 below
    // the top edge. BuildPlayerFigure adds the Animator itself, so the lookup finds one.
    BuildPlayerFigure("ModelWin", t, {0.f, -1060.f + 960.f}, 250.f)->GetComponent<mv::Animator>()->SetBool("Win", true);
    BuildRewardBar(t, *win);
    win->forceBar = BuildForceBar(t);
    win->btnX3Coin = BuildX3Button(t, *win);
    auto* collect = Button("btnCollectGold", t, {540, 1740}, {520, 120}, kPanelLight, "txtCoin", "COLLECT 0", 46);
    win->btnCollectGold = collect;
    win->txtCoin = LabelOf(collect);
    // On the button's own object, so one alpha covers the face, the lip and the label together.
    win->collectGroup = collect->gameObject()->AddComponent<mv::CanvasGroup>();
    win->dataRewards = DataRewardEndGame::Load();
    return win;
}

UiLose* BuildUiLoseScreen(mv::Transform* canvas) {
    auto* root = Stretch("UiLose", canvas);
    root->gameObject()->SetActive(false);
    mv::Transform* t = &root->transform();
    Backdrop(t, {0.12f, 0.06f, 0.12f, 0.94f});
    Label("txtTitle", t, {540, 230}, {1000, 150}, "CASE FAILED", 110, kRed);
    Label("Subtitle", t, {540, 340}, {1000, 70}, "The culprit got away...", 46);
    BuildRolePanel(t, {540, 450});
    // The feet stand 1150 below the top edge, lower than on the win screen, and the figure is
    // larger: 300 against 250.
    mv::GameObject* loser = BuildPlayerFigure("ModelLose", t, {0.f, -1150.f + 960.f}, 300.f);
    loser->GetComponent<mv::Animator>()->SetBool("Lose", true);
    // The slumped pose bows the face by 48 degrees (body 18, head 30): light it level.
    AimKeyLightForLean(*loser, kLoseLean);
    auto* lose = root->gameObject()->AddComponent<UiLose>();
    // The object and fields say SkipLevel while the player reads REVIVE; both mean this button.
    auto* revive = Button("btnSkipLevel", t, {540, 1450}, {720, 180}, kOrange, "txtSkipLevel", "REVIVE", 64);
    // Moves the text right to make room for the badge, which takes up x 50 to 170 on the button's
    // left.
    mv::RectTransform::Of(LabelOf(revive)->gameObject())->anchoredPosition.x += 50.f;
    Picture("VideoBadge", &revive->transform(), {110, 86}, {120, 120}, "VideoBadge");
    // A thin strip near the bottom edge, drawn over the lip because it is created later. Its fill
    // amount is not set here, so it begins at the Image default.
    auto* fill = Box("imgSkipLevelBg", &revive->transform(), {360, 170}, {700, 10}, kGold);
    fill->type = mv::Image::Type::Filled;
    fill->fillMethod = mv::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    // Retry is a plain text button: nothing shows until its label fades in.
    auto* retry = Button("btnRetry", t, {540, 1690}, {520, 120}, {0.f, 0.f, 0.f, 0.f}, "txtRetry", "RETRY", 52);
    lose->btnRetry = retry;
    lose->btnSkipLevel = revive;
    lose->txtRetry = LabelOf(retry);
    lose->txtSkipLevel = LabelOf(revive);
    lose->imgSkipLevelBg = fill;
    return lose;
}

PopupRewardEndGame* BuildRewardPopup(mv::Transform* canvas) {
    auto* root = Stretch("PopupRewardEndGame", canvas);
    root->gameObject()->SetActive(false);
    mv::Transform* t = &root->transform();
    // Covers the whole screen and, unlike pictures and labels, keeps its raycast target, so taps
    // beside the card do not reach what lies behind.
    Box("Blocker", t, {540, 960}, {1080, 1920}, {0.05f, 0.04f, 0.14f, 0.82f});
    // A parchment card under a ribbon, the item on a burst of light, rounded buttons.
    auto* panel = Rounded(Box("Panel", t, {540, 960}, {880, 1080}, ui::colour::Parchment), "Frame");
    // From here positions count from the card's top left, not the screen's. The card is 880 wide,
    // so x 440 is its middle, and the header at y 10 with a height of 170 sticks out 75 above the
    // top edge.
    mv::Transform* p = &panel->transform();
    Rounded(Box("Header", p, {440, 10}, {700, 170}, palette::Purple), "Pill");
    Label("txtTitle", p, {440, 8}, {640, 130}, "NEW ITEM!", 88, kGold)->font = mv::Font::Heavy();  // over the ribbon
    Label("txtSubtitle", p, {440, 170}, {760, 60}, "A new look for your detective!", 42, palette::DarkBrown, false);
    auto* popup = root->gameObject()->AddComponent<PopupRewardEndGame>();
    popup->panel = panel->gameObject();
    auto* rewards = Rect("objParentRewards", p, {440, 470}, {520, 520});
    // The sprite name is left empty because this picture comes from RewardArt, not from the
    // catalogue Picture looks in. Glow, disc and icon are created in that order so that the icon
    // ends up in front.
    Picture("Glow", &rewards->transform(), {260, 260}, {560, 560}, "", {1.f, 0.86f, 0.4f, 0.9f})->sprite =
        RewardArt::Sprite("Burst");
    Picture("Disc", &rewards->transform(), {260, 260}, {380, 380}, "UiDisc", palette::Rgb(255, 248, 226));
    popup->imgIcon = Picture("imgIcon", &rewards->transform(), {260, 260}, {300, 300}, "");
    popup->objParentRewards = rewards->gameObject();
    popup->txtCoinReplace = Label("txtCoinReplace", p, {440, 760}, {600, 70}, "", 52, kGold);
    popup->txtCoinReplace->gameObject()->SetActive(false);
    auto* video = RoundButton(Button("btnVideo", p, {440, 860}, {620, 160}, kGreen, "txtVideo", "GET IT", 64));
    mv::RectTransform::Of(LabelOf(video)->gameObject())->anchoredPosition.x += 50.f;
    Picture("VideoBadge", &video->transform(), {100, 76}, {110, 110}, "VideoBadge");
    popup->btnVideo = video;
    // Declining is a quiet text link under the offer, not a second button face.
    mv::Button* close = Button("btnClose", p, {440, 1000}, {420, 90}, {0.f, 0.f, 0.f, 0.f}, "txtClose", "NO, THANKS", 42);
    if (auto* lip = close->transform().Find("Lip")) lip->gameObject()->SetActive(false);
    LabelOf(close)->color = palette::Brown;
    LabelOf(close)->outline = false;
    popup->btnClose = close;
    // Takes nearly the same place as the video button (y 800 to 960 against 780 to 940) and draws
    // over it. Neither is hidden here, so the choice of which to show is left to the popup's user.
    popup->btnClaim = RoundButton(Button("btnClaim", p, {440, 880}, {620, 160}, kGold, "txtClaim", "CLAIM", 64));
    for (mv::Button* b : {popup->btnClaim.get(), popup->btnVideo.get()}) LabelOf(b)->font = mv::Font::Heavy();
    return popup;
}

}  // namespace moonvale

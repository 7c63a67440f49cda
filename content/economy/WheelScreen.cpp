// The lucky wheel: a night-blue panel with the wheel, its pointer and hub, the
// two spin buttons with the free-spin countdown and the video spins left, and
// the milestone bar under it.
#include <string>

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
#include "game/economy/LuckyWheel.h"
#include "game/economy/WheelTicker.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace moonvale::screens {
using namespace ui;

namespace {

// Looks the picture up by name in RewardArt, keeps its proportions and lets touches pass. Callers
// that want a picture from another source overwrite the sprite afterwards.
mv::Image* Art(const std::string& name, mv::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
               const std::string& sprite) {
    auto* img = Box(name, parent, anchor, pos, size)->gameObject()->AddComponent<mv::Image>();
    img->sprite = RewardArt::Sprite(sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Creates one label per piece as a child of the wheel face, so the labels travel round with it,
// and appends them in piece order: entry i of the list belongs to wedge i of the picture. The
// 45-degree step matches the eight wedges drawn there, so a different number of pieces would need
// new art and a new step.
void BuildPieces(mv::Transform* wheel, LuckyWheel& screen) {
    for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
        // Piece i is drawn at 90 - 45 i degrees, so a turn of 45 i brings it under the pointer.
        const float a = glm::radians(90.f - 45.f * static_cast<float>(i));
        // UI y points up, so the sine keeps its sign, unlike in the canvas drawing. Piece 0 lands
        // at (0, 270), piece 1 near (191, 191) and piece 2 at (270, 0). The drawn wedges reach
        // about 351 at this wheel size, so the label centres lie well inside them.
        const glm::vec2 at = glm::vec2(std::cos(a), std::sin(a)) * 270.f;
        mv::RectTransform* piece = Box("Piece" + std::to_string(i), wheel, kCenter, at, {200.f, 220.f});
        auto* label = piece->gameObject()->AddComponent<RewardLuckyWheel>();
        // The amount hangs under the icon, so both stay together as they are kept upright.
        mv::Image* icon = Art("iconReward", &piece->transform(), kCenter, {0.f, 0.f}, {130.f, 130.f}, "");
        label->iconReward = icon;
        label->txtNumberCoin = Outlined(Label("txtNumberCoin", &icon->transform(), kBottom, {0.f, -22.f}, {200.f, 70.f},
                                              58.f, "0"), 5.f);
        screen.listItemRewards.push_back(label);
    }
}

void BuildSpinButtons(mv::Transform* t, LuckyWheel& screen) {
    mv::Button* free = Button("btnFreeSpin", t, kCenter, {-230.f, -440.f}, {400.f, 170.f}, colour::Play, "FREE SPIN", 62.f);
    screen.btnFreeSpin = free;
    mv::Image* clock = Picture("objClockFreeSpin", t, kCenter, {-230.f, -570.f}, {330.f, 80.f}, "Pill", colour::PillBack);
    // The screen gets the whole pill object; its text is a child, so switching the pill off hides
    // both.
    screen.objClockFreeSpin = clock->gameObject();
    screen.txtClockFreeSpin = Label("txtClockFreeSpin", &clock->transform(), kCenter, {0.f, 0.f}, {300.f, 70.f}, 48.f,
                                    "30M 00S", palette::Yellow);

    mv::Button* video = Button("btnVideoSpin", t, kCenter, {230.f, -440.f}, {400.f, 170.f}, colour::Shop, "", 0.f);
    mv::Image* play = Art("Play", &video->transform(), kCenter, {-100.f, 6.f}, {90.f, 90.f}, "");
    // This icon belongs to the shop's pictures, so it replaces whatever Art() looked up.
    play->sprite = ShopScreenArt::Sprite("Play");
    play->raycastTarget = false;
    Outlined(Label("Text", &video->transform(), kCenter, {40.f, 6.f}, {220.f, 120.f}, 66.f, "SPIN"), 4.f,
             {0.f, 0.f, 0.f, 0.35f});
    screen.btnVideoSpin = video;
    mv::RectTransform* daily = Box("Daily", t, kCenter, {230.f, -570.f}, {330.f, 80.f});
    // The number is a label apart from the words beside it, so an update only has to write the
    // count.
    screen.txtNumberDaily = Label("txtNumberDaily", &daily->transform(), kCenter, {-105.f, 0.f}, {80.f, 70.f}, 54.f, "3",
                                  palette::Yellow);
    Label("LeftToday", &daily->transform(), kCenter, {45.f, 0.f}, {230.f, 60.f}, 40.f, "left today", colour::White);
}

// Builds the bar, its fill, the three markers and the count bubble, all measured against one width
// taken from the screen object. Bar, fill and markers share that value, so a change to WidthBar
// reaches them together.
void BuildMilestones(mv::Transform* t, LuckyWheel& screen) {
    Label("Milestones", t, kCenter, {0.f, -665.f}, {800.f, 60.f}, 42.f, "Every spin counts! Spin for prizes:",
          palette::Cream, false);
    const float width = screen.WidthBar;
    mv::Image* back = Art("Bar", t, kCenter, {0.f, -790.f}, {width, 56.f}, "Bar");
    // The bar art is 128 by 48 and has to stretch to the full width; keeping its proportions would
    // leave it much shorter than the distance the markers use.
    back->preserveAspect = false;
    back->type = mv::Image::Type::Simple;
    mv::Image* fill = Art("imgBarProcessWatchVideo", &back->transform(), kCenter, {0.f, 0.f}, {width, 56.f}, "BarFill");
    fill->preserveAspect = false;
    // A filled image shows a share of its picture while its rect stays at full width, so progress
    // does not squash the rounded ends.
    fill->type = mv::Image::Type::Filled;
    fill->fillMethod = mv::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    screen.imgBarProcessWatchVideo = fill;

    // Markers and the pointer are placed from the bar's left end.
    mv::RectTransform* origin = Box("BarOrigin", &back->transform(), {0.f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    // The number of spins is used for the name and the text only. All three markers are created at
    // x 0, the bar's left end, so they lie on top of each other until something gives them their
    // x.
    for (int n : {3, 6, 10}) {
        mv::RectTransform* m = Box("Milestone_" + std::to_string(n), &origin->transform(), kCenter, {0.f, 10.f},
                                   {110.f, 110.f});
        auto* item = m->gameObject()->AddComponent<ItemFreeReward>();
        item->WidthBar = width;
        mv::Image* bg = Art("imgBg", &m->transform(), kCenter, {0.f, 0.f}, {110.f, 110.f}, "MarkerOff");
        item->imgBg = bg;
        // The order carries meaning: index 0 is the lit marker and index 1 the unlit one, which is
        // also the picture the marker starts with.
        item->listSprBg = {RewardArt::Sprite("MarkerOn"), RewardArt::Sprite("MarkerOff")};
        mv::Image* icon = Art("icon", &m->transform(), kCenter, {0.f, 4.f}, {84.f, 84.f}, "");
        icon->raycastTarget = false;
        item->icon = icon;
        item->txtNumberSpin = Outlined(Label("txtNumberSpin", &m->transform(), kBottom, {0.f, -36.f}, {120.f, 60.f}, 44.f,
                                             std::to_string(n)), 4.f);
        // Appended in rising order, so entries 0, 1 and 2 stand for 3, 6 and 10 spins.
        screen.listItemFreeSpin.push_back(item);
    }
    // Shares the markers' origin, so an x along the bar means the same for both; at y 55 the
    // bubble sits higher than the markers, which are at 10.
    mv::RectTransform* pointer = Box("rectPointNumberWatchVideoSpin", &origin->transform(), kCenter, {0.f, 55.f},
                                     {96.f, 80.f});
    Picture("Bubble", &pointer->transform(), kCenter, {0.f, 0.f}, {96.f, 80.f}, "Pill", palette::White);
    screen.rectPointNumberWatchVideoSpin = pointer;
    screen.txtNumberWatchVideo = Label("txtNumberWatchVideo", &pointer->transform(), kCenter, {0.f, 2.f}, {80.f, 64.f},
                                       46.f, "0", colour::Ink);
}

}  // namespace

// Adds the screen component before anything else, because the helpers below fill its fields and
// lists and read its bar width. Parts that must stay still while the wheel turns, such as the hub,
// the pointer and the glow, are children of the root; only the reward labels hang on the wheel
// face.
LuckyWheel* BuildLuckyWheel(mv::Transform* screens) {
    mv::RectTransform* root = Fill("LuckyWheel", screens);
    mv::Transform* t = &root->transform();
    Backdrop("Backdrop", t, palette::Rgb(20, 16, 48, 252));
    auto* screen = root->gameObject()->AddComponent<LuckyWheel>();

    mv::Image* banner = Picture("Banner", t, kTop, {0.f, -290.f}, {680.f, 140.f}, "Pill", palette::Purple);
    Outlined(Label("Title", &banner->transform(), kCenter, {0.f, 4.f}, {620.f, 110.f}, 80.f, "LUCKY WHEEL",
                   palette::Yellow), 6.f);

    mv::Image* glow = Art("Glow", t, kCenter, {0.f, 110.f}, {1080.f, 1080.f}, "Burst");
    glow->color = glm::vec4(1.f, 1.f, 1.f, 0.6f);
    mv::Image* face = Art("wheel", t, kCenter, {0.f, 110.f}, {840.f, 840.f}, "Wheel");
    // This rect is the one to rotate: the face picture and all reward labels turn with it.
    screen->wheel = mv::RectTransform::Of(face->gameObject());
    BuildPieces(&face->transform(), *screen);
    Art("Hub", t, kCenter, {0.f, 110.f}, {140.f, 140.f}, "Hub");
    // The wheel's centre is at y 110 and its half size is 420, so its top is at 530. The pointer,
    // centred at 545, straddles the rim with its tip over the piece at the top.
    Art("Pointer", t, kCenter, {0.f, 545.f}, {110.f, 140.f}, "Pointer");

    BuildSpinButtons(t, *screen);
    BuildMilestones(t, *screen);

    mv::Button* close = Button("btnClose", t, kTopRight, {-90.f, -290.f}, {130.f, 130.f}, palette::Red, "", 0.f);
    mv::Image* x = Art("Icon", &close->transform(), kCenter, {0.f, 4.f}, {80.f, 80.f}, "");
    x->sprite = ShopScreenArt::Sprite("Close");
    x->raycastTarget = false;
    screen->btnClose = close;

    // The screen starts hidden, and only after every field has been filled.
    root->gameObject()->SetActive(false);
    return screen;
}

void BuildWheelButton(UiMainLobby& lobby, UiController& ui) {
    mv::Transform* t = &lobby.transform();
    mv::Button* b = Button("btnLuckyWheel", t, kCenter, {-370.f, -420.f}, {220.f, 220.f}, colour::Blue, "", 0.f);
    Art("Icon", &b->transform(), kCenter, {0.f, 14.f}, {150.f, 150.f}, "WheelIcon");
    Outlined(Label("Text", &b->transform(), kBottom, {0.f, -20.f}, {260.f, 80.f}, 58.f, "SPIN"), 5.f);
    mv::Image* dot = Picture("RedDot", &b->transform(), kTopRight, {-18.f, -18.f}, {60.f, 60.f}, "Soft", palette::Red);
    // The dot overlaps the button's corner; with touches off, a tap on it still reaches the
    // button.
    dot->raycastTarget = false;
    // The ticker sits on the controller's object and not on the wheel screen, which is built
    // inactive.
    auto* ticker = ui.gameObject()->AddComponent<WheelTicker>();
    ticker->redDot = dot->gameObject();
    // The pointer is copied here, so ui.luckyWheel must be set before this function is called.
    ticker->wheel = ui.luckyWheel;
    // The listener keeps a plain pointer to the controller, so the controller has to live as long
    // as the button can be clicked.
    UiController* controller = &ui;
    b->onClick.AddListener([controller] { controller->OpenLuckyWheel(); });
}

}  // namespace moonvale::screens

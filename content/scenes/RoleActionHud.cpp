// The role-action HUD, canvas "ActionUI": the map badge, the title, the timer
// and the victim's health bar, the role announcement, the round video-help
// buttons at the right edge and the result panels. Nothing sits in the bottom
// 140 units, where the banner goes.
#include <string>

#include "content/scenes/RoleActionParts.h"
#include "content/ui/HudArt.h"
#include "content/ui/HudKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/roles/ActionManager.h"

namespace moonvale::roleaction {
namespace {
using namespace hud;
using mv::RectTransform;

// Anchors are fractions of the parent with y growing upwards, so the negative offsets used with
// kTop lead down the screen.
constexpr glm::vec2 kTop{0.5f, 1.f}, kCentre{0.5f, 0.5f};

// The fill is 10 units smaller than the track both ways, which leaves a dark edge of 5 units all
// round. It must be created after the track to be drawn over it. The returned image is the fill,
// so the controller can move the bar.
mv::Image* Bar(RectTransform* parent, const char* fillName, const char* icon, glm::vec4 fillColour) {
    Panel(Anchor("Track", &parent->transform(), kCentre, {30.f, 0.f}, {470.f, 44.f}), {0.05f, 0.05f, 0.12f, 1.f}, 22.f);
    mv::Image* fill = Panel(Anchor(fillName, &parent->transform(), kCentre, {30.f, 0.f}, {460.f, 34.f}), fillColour, 17.f);
    // Filled cuts the picture off along its width, so the bar can run down without its rectangle
    // or its rounded ends being squeezed.
    fill->type = mv::Image::Type::Filled;
    fill->fillMethod = mv::Image::FillMethod::Horizontal;
    Picture(Anchor("Icon", &parent->transform(), {0.f, 0.5f}, {54.f, 0.f}, {84.f, 84.f}), HudArt::Get(icon));
    return fill;
}

void MapBadge(ActionManager& am, mv::Transform* root) {
    RectTransform* map = Anchor("Map", root, {0.f, 1.f}, {170.f, -110.f}, {280.f, 116.f});
    Panel(map, colour::Panel, 40.f, 6.f);
    Picture(Anchor("Icon", &map->transform(), {0.f, 0.5f}, {62.f, 0.f}, {92.f, 92.f}), HudArt::Get("Map"));
    // Read once while the HUD is built. Without a GameManager the badge shows night 1, and the
    // label is not kept, so a later level change does not reach it.
    int level = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 1;
    Label(Anchor("Night", &map->transform(), kCentre, {44.f, 0.f}, {170.f, 80.f}), "Night " + std::to_string(level), 44.f);
    am.Map = map->gameObject();
}

void TitleAndBars(ActionManager& am, mv::Transform* root) {
    // Narrow enough to stay on screen while it pulses to 1.2 times its size.
    RectTransform* title = Anchor("Title", root, kTop, {0.f, -290.f}, {780.f, 132.f});
    Panel(title, colour::Panel, 50.f, 6.f);
    // The text starts empty and the controller keeps the pointer to write it. The panel object is
    // kept separately, so hiding it hides the text too.
    am.TitleText = Label(Fill("TitleText", &title->transform()), "", 58.f);
    am.Title = title->gameObject();

    RectTransform* timer = Anchor("TimerGO", root, kTop, {0.f, -440.f}, {600.f, 92.f});
    Panel(timer, colour::Panel, 46.f, 5.f);
    am.TimerFill = Bar(timer, "TimerFill", "Clock", colour::Gold);
    // Created after the bar so that the digits lie over the fill, and centred on the same x offset
    // of 30 as the track.
    am.timeText = Label(Anchor("timeText", &timer->transform(), kCentre, {30.f, 0.f}, {300.f, 80.f}), "", 48.f);
    am.TimerGO = timer->gameObject();

    // Sits 108 units below the timer. Both rows are 92 high, so 16 units stay free between them.
    RectTransform* blood = Anchor("BloodGO", root, kTop, {0.f, -548.f}, {600.f, 92.f});
    Panel(blood, colour::Panel, 46.f, 5.f);
    am.VictimBlood = Bar(blood, "VictimBlood", "Heart", colour::Red);
    am.BloodGO = blood->gameObject();

    // Level with the timer and just right of it: the timer ends 300 from the middle, and this
    // badge starts at 390 - 75 = 315.
    RectTransform* bonus = Anchor("BonusTime", root, kTop, {390.f, -440.f}, {150.f, 84.f});
    Panel(bonus, colour::Green, 42.f, 5.f, colour::Ink);
    Label(Fill("Text", &bonus->transform()), "+5s", 50.f);
    am.BonusTime = bonus->gameObject();

    am.Slow = Label(Anchor("Slow", root, kTop, {0.f, -650.f}, {600.f, 80.f}), "", 52.f, colour::Gold);
}

void Announcement(ActionManager& am, mv::Transform* root) {
    // The controller gets the card itself along with its picture and text, which start empty and
    // have to be filled before the card is shown.
    RectTransform* card = Anchor("ShowRole", root, kCentre, {0.f, 60.f}, {760.f, 860.f});
    Panel(card, colour::Panel, 60.f, 8.f);
    Label(Anchor("Tonight", &card->transform(), kTop, {0.f, -90.f}, {640.f, 80.f}), "Tonight's role", 52.f, colour::Gold);
    // A square of 460 with corners of 230 becomes a disc. It comes before the role picture so that
    // the picture lies on it.
    Panel(Anchor("Halo", &card->transform(), kCentre, {0.f, 30.f}, {460.f, 460.f}), {0.26f, 0.28f, 0.5f, 1.f}, 230.f);
    am.ShowRoleImage = Picture(Anchor("ShowRoleImage", &card->transform(), kCentre, {0.f, 30.f}, {400.f, 400.f}), nullptr);
    am.ShowRoleText = Label(Anchor("ShowRoleText", &card->transform(), {0.5f, 0.f}, {0.f, 120.f}, {680.f, 130.f}), "", 96.f);
    am.ShowRole = card->gameObject();
    card->gameObject()->SetActive(false);
}

// A round video button at the right edge with its caption under the play mark.
mv::Button* HelpButton(mv::Transform* root, const char* objName, const char* buttonName, const char* caption,
                       mv::Ref<mv::GameObject>& obj) {
    // Each call uses this same spot, so two holders shown together would cover each other. The
    // offset of 110 with a half width of 90 leaves 20 units to the screen edge.
    RectTransform* holder = Anchor(objName, root, {1.f, 0.5f}, {-110.f, 0.f}, {180.f, 180.f});
    // The disc is a child of the holder because the two do different work: the button scales the
    // disc with its rim, icon and caption, while the holder is what gets switched on and off.
    RectTransform* disc = Fill(buttonName, &holder->transform());
    mv::Image* face = Picture(disc, DiscSprite(), colour::Purple);
    // The button sits on this disc, so its picture has to catch the taps.
    face->raycastTarget = true;
    Panel(Anchor("Rim", &disc->transform(), kCentre, {0.f, 0.f}, {150.f, 150.f}), {0.42f, 0.22f, 0.62f, 1.f}, 75.f);
    Picture(Anchor("Video", &disc->transform(), kCentre, {0.f, 22.f}, {96.f, 96.f}), HudArt::Get("Video"));
    Label(Anchor("Text", &disc->transform(), kCentre, {0.f, -44.f}, {170.f, 60.f}), caption, 44.f);
    auto* button = disc->gameObject()->AddComponent<mv::Button>();
    button->transition = mv::Button::Transition::Scale;
    // The holder goes out through obj and the button through the return value, as the caller
    // stores both.
    obj = holder->gameObject();
    return button;
}

// Builds a full-screen shade with a card on it, and returns the card so that callers can add to
// it. The shade is the card's parent.
RectTransform* ResultCard(mv::Transform* root, const char* name, const char* header, glm::vec4 headerColour) {
    RectTransform* panel = Fill(name, root);
    Plain(panel, colour::Shade)->raycastTarget = true;  // the game behind takes no taps
    RectTransform* card = Anchor("Card", &panel->transform(), kCentre, {0.f, 40.f}, {860.f, 980.f});
    Panel(card, colour::Panel, 64.f, 8.f);
    // Making a std::string compares the letters; two plain char pointers would compare addresses.
    Label(Anchor(name == std::string("Win") ? "WinTitle" : "LoseTitle", &card->transform(), kTop, {0.f, -110.f},
                 {760.f, 140.f}),
          header, 116.f, headerColour);
    panel->gameObject()->SetActive(false);
    return card;
}

void Results(ActionManager& am, mv::Transform* root) {
    RectTransform* win = ResultCard(root, "Win", "Success!", colour::Gold);
    // The back is a disc 360 wide and the item picture is 300 wide on the same centre, so a ring
    // of 30 shows around it.
    Panel(Anchor("ItemBack", &win->transform(), kCentre, {0.f, 60.f}, {360.f, 360.f}), {0.26f, 0.28f, 0.5f, 1.f}, 180.f);
    am.Item = Picture(Anchor("Item", &win->transform(), kCentre, {0.f, 60.f}, {300.f, 300.f}), nullptr);
    am.TextWin = Label(Anchor("TextWin", &win->transform(), kCentre, {0.f, -190.f}, {780.f, 90.f}), "", 54.f);
    am.WinClose = PillButton(Anchor("WinClose", &win->transform(), {0.5f, 0.f}, {0.f, 130.f}, {520.f, 140.f}), "CONTINUE",
                             colour::Green);
    // Stores the full-screen panel, not the card. Switching on the card alone would show nothing
    // while its parent is hidden.
    am.Win = win->transform().parent()->gameObject();

    RectTransform* lose = ResultCard(root, "Lose", "Failed!", colour::Red);
    Panel(Anchor("Moon", &lose->transform(), kCentre, {0.f, 90.f}, {300.f, 300.f}), {0.26f, 0.28f, 0.5f, 1.f}, 150.f);
    Picture(Anchor("MoonArt", &lose->transform(), kCentre, {0.f, 90.f}, {240.f, 240.f}), HudArt::Get("Moon"));
    mv::Text* why = Label(Anchor("LoseText", &lose->transform(), kCentre, {0.f, -170.f}, {740.f, 200.f}),
                          "Not this time. Find the culprit anyway!", 56.f);
    // The sentence is too long for one line at this size, so it wraps inside the 740 unit box.
    why->settings.wrap = true;
    am.LoseClose = PillButton(Anchor("LoseClose", &lose->transform(), {0.5f, 0.f}, {0.f, 130.f}, {520.f, 140.f}),
                              "CONTINUE", colour::Green);
    am.Lose = lose->transform().parent()->gameObject();
}
}  // namespace

// Fills the controller's HUD pointers, so am must exist before this call. Later children are drawn
// over earlier ones, which is why the result panels come last: their shade then covers the badge,
// the bars and the help buttons.
void BuildHud(ActionManager& am) {
    mv::GameObject* canvasGo = mv::GameObject::Create("ActionUI");
    canvasGo->AddComponent<RectTransform>();
    // Below the 20 of the Wolf's and Witch's canvases, so their panels lie over this HUD.
    canvasGo->AddComponent<mv::Canvas>()->sortOrder = 10;
    mv::Transform* root = &canvasGo->transform();
    MapBadge(am, root);
    TitleAndBars(am, root);
    Announcement(am, root);
    am.GetHelp = HelpButton(root, "GetHelpObj", "GetHelp", "+5s", am.GetHelpObj);
    am.GetHelp_Bodyguard = HelpButton(root, "GetHelp_BodyguardObj", "GetHelp_Bodyguard", "Slow", am.GetHelp_BodyguardObj);
    Results(am, root);
}

}  // namespace moonvale::roleaction

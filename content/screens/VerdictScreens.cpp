#include "content/screens/VerdictScreens.h"

#include <array>

#include "content/screens/ScreenKit.h"
#include "content/screens/X_RayTwin.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/investigation/RoundAsk.h"
#include "game/investigation/RoundAskDataFile.h"
#include "game/investigation/RoundAskUI.h"
#include "game/investigation/X_Ray.h"
#include "game/investigation/X_RayCamera.h"
#include "game/investigation/X_RayIcon.h"

namespace moonvale {
namespace {
using namespace kit;

// Candidate spots over the accused (anchored from the view's bottom left):
// 0-2 head, 3-5 chest and belly, 6 between belly and legs (never used), 7-8 legs.
constexpr std::array<glm::vec2, 9> kCandidates{{{520, 672}, {558, 690}, {596, 672}, {522, 574}, {594, 574},
                                                {558, 526}, {558, 490}, {528, 445}, {588, 445}}};

constexpr float kViewLift = 220.f;

// Below the top bar and the hint banner the game keeps over the verdicts (down to y 440):
// the title, the result bar, then the verdict's label.
constexpr float kTitleY = 490.f, kBarY = 600.f, kVerdictY = 700.f;

mv::RectTransform* BottomLeft(const std::string& name, mv::Transform* parent, glm::vec2 pos, glm::vec2 size) {
    auto* rt = mv::RectTransform::Create(name, parent);
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// The result bar both verdicts share: red left, green right, the marker in the middle.
struct ResultBar {
    mv::GameObject* root;
    mv::RectTransform* marker;
    mv::GameObject *correct, *wrong;
};

ResultBar BuildResultBar(mv::Transform* parent, const std::string& right, const std::string& wrong) {
    auto* root = Rect("ShowResult", parent, {540, kBarY}, {760, 150});
    Box("Frame", &root->transform(), {380, 95}, {700, 56}, kInk);
    Box("Innocent", &root->transform(), {207, 95}, {340, 40}, kRed);
    Box("Culprit", &root->transform(), {553, 95}, {340, 40}, kGreen);
    Box("Middle", &root->transform(), {380, 95}, {8, 56}, kCream);
    // The marker sits on the bar's centre; x is the score.
    auto* marker = mv::RectTransform::Create("Result", &root->transform());
    marker->pivot = {0.5f, 0.5f};
    marker->anchoredPosition = {0.f, 50.f};
    marker->sizeDelta = {70, 70};
    // A pin over the bar: a gold disc on a dark stem.
    Box("Stem", &marker->transform(), {35, 75}, {10, 50}, kInk);
    Picture("Rim", &marker->transform(), {35, 35}, {76, 76}, "UiDisc", kInk);
    Picture("Disc", &marker->transform(), {35, 35}, {64, 64}, "UiDisc", kGold);
    auto* correct = Label("CorrectText", parent, {540, kVerdictY}, {800, 100}, right, 76, kGreen);
    auto* wrongText = Label("WrongText", parent, {540, kVerdictY}, {800, 100}, wrong, 76, kRed);
    correct->gameObject()->SetActive(false);
    wrongText->gameObject()->SetActive(false);
    return {root->gameObject(), marker, correct->gameObject(), wrongText->gameObject()};
}

X_RayIcon* BuildSpot(int id, mv::Transform* view, mv::RectTransform* glass) {
    auto* rt = BottomLeft("Icon" + std::to_string(id), view, kCandidates[0], {100, 100});
    mv::Transform* t = &rt->transform();
    auto* icon = rt->gameObject()->AddComponent<X_RayIcon>();
    icon->ID = id;
    icon->fillX_Ray = rt;
    icon->X_Ray = glass;
    icon->Point = Picture("Point", t, {50, 50}, {34, 34}, "UiDisc", {0.55f, 0.95f, 1.f, 1.f});
    icon->Group = Picture("Group", t, {50, 50}, {110, 110}, "UiRing", {1.f, 1.f, 1.f, 0.35f});
    icon->fillImage = Ring("Fill", &icon->Group->transform(), {55, 55}, 110, kGold);
    icon->ShowItem = Picture("ShowItem", t, {50, 50}, {120, 120}, "", {0.6f, 0.95f, 1.f, 0.45f});
    icon->TrueItem = Picture("TrueItem", t, {50, 50}, {96, 96}, "");
    icon->WrongItem = Picture("WrongItem", t, {50, 50}, {96, 96}, "");
    icon->TextTut = Label("TextTut", t, {50, -50}, {360, 60}, "Hold the glass here!", 36, kGold)->gameObject();
    return icon;
}

mv::RectTransform* BuildGlass(mv::Transform* view, X_Ray& screen) {
    auto* glass = BottomLeft("ShowXRay", view, X_Ray::kGlassStart, {300, 300});
    Picture("LensHandle", &glass->transform(), {260, 260}, {170, 170}, "LensHandle");
    auto* lens = Picture("LensMask", &glass->transform(), {150, 150}, {262, 262}, "UiDisc", {1.f, 1.f, 1.f, 1.f});
    lens->gameObject()->AddComponent<mv::Mask>()->shape = mv::Mask::Shape::Circle;
    lens->gameObject()->GetComponent<mv::Mask>()->showMaskGraphic = false;
    // The x-ray view of what lies under the glass, drawn by a camera that follows it. The
    // picture is nudged about the lens's centre as the glass moves, so it is drawn wide
    // enough to fill the lens at every nudge.
    auto* picture = Box("CameraRender", &lens->transform(), {131, 131}, {520, 520}, X_RayCamera::kWash);
    picture->raycastTarget = false;
    auto* pictureRect = mv::RectTransform::Of(picture->gameObject());
    pictureRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    pictureRect->anchoredPosition = {0.f, 0.f};
    screen.CameraRender = pictureRect;
    AttachX_RayCamera(*picture);
    Picture("Rim", &glass->transform(), {150, 150}, {300, 300}, "Lens");
    return glass;
}

void BuildResultRow(mv::Transform* parent, X_Ray& screen) {
    auto* row = Rect("ResultRow", parent, {540, 840}, {600, 170});
    for (int i = 0; i < 3; ++i) {
        glm::vec2 c{100.f + i * 200.f, 85.f};
        auto* frame = Box("Slot" + std::to_string(i), &row->transform(), c, {150, 150}, kCream);
        Box("Inside", &frame->transform(), {75, 75}, {134, 134}, kPanel);
        screen.background.push_back(frame);
        screen.sprites.push_back(Picture("Item", &frame->transform(), {75, 75}, {116, 116}, ""));
    }
    screen.TickTrue = Picture("TickTrue", &row->transform(), {360, 20}, {70, 70}, "Tick")->gameObject();
}

void BuildTutorial(mv::Transform* view, X_Ray& screen) {
    auto* tut = BottomLeft("Tutorial", view, X_Ray::kGlassStart, {10, 10});
    Label("TutorialText", &tut->transform(), {5, -240}, {800, 70}, "Drag the glass over the suspect!", 44, kGold);
    auto* hand = mv::RectTransform::Create("Hand", &tut->transform());
    hand->sizeDelta = {120, 120};
    hand->anchoredPosition = {80, 170};
    Picture("HandPicture", &hand->transform(), {60, 60}, {120, 120}, "PointerHand");
    screen.Hand = hand;
    screen.Tutorial = tut->gameObject();
}

}  // namespace

X_Ray* BuildX_RayScreen(mv::Transform* canvas) {
    auto* root = Stretch("X_Ray", canvas);
    root->gameObject()->SetActive(false);
    auto* screen = root->gameObject()->AddComponent<X_Ray>();
    Box("Backdrop", &root->transform(), {540, 960}, {1080, 1920}, kNight)->raycastTarget = false;
    auto* view = Stretch("X_RayUI", &root->transform());
    // The figure, spots and glass sit a little above the bottom, under the result row.
    view->anchoredPosition.y = kViewLift;
    screen->X_RayUI = view->gameObject();
    Label("Hint", &root->transform(), {540, 1760}, {1000, 70}, "Hold the glass on each glowing spot", 44, kCream);
    Stretch("ModelSlot", &view->transform());
    Label("Title", &root->transform(), {540, kTitleY}, {1000, 90}, "X-RAY SEARCH", 64, kGold);
    for (size_t i = 0; i < kCandidates.size(); ++i)
        screen->PosIcons.push_back(BottomLeft("Pos" + std::to_string(i), &view->transform(), kCandidates[i], {10, 10}));
    // The spots draw after the glass: their rings and revealed items show over the x-ray
    // picture (an item shows only while the glass rests on it, well inside the rim).
    auto* glass = BuildGlass(&view->transform(), *screen);
    for (int id = 0; id < 3; ++id) screen->icons.push_back(BuildSpot(id, &view->transform(), glass));
    screen->ShowXRay = glass;
    ResultBar bar = BuildResultBar(&root->transform(), "GUILTY!", "NOT GUILTY");
    screen->ShowResult = bar.root;
    screen->Result = bar.marker;
    screen->CorrectText = bar.correct;
    screen->WrongText = bar.wrong;
    BuildResultRow(&root->transform(), *screen);
    BuildTutorial(&view->transform(), *screen);
    screen->itemData = X_RayItems::Load();
    return screen;
}

RoundAskUI* BuildRoundAskScreen(mv::Transform* canvas) {
    auto* root = Stretch("RoundAskUI", canvas);
    root->gameObject()->SetActive(false);
    auto* ui = root->gameObject()->AddComponent<RoundAskUI>();
    mv::Transform* t = &root->transform();
    Box("Backdrop", t, {540, 960}, {1080, 1920}, kNight)->raycastTarget = false;
    // The accused stands between his speech bubble and the answers (feet at y 1460).
    Stretch("ModelSlot", t)->anchoredPosition.y = 150.f;
    Label("Title", t, {540, kTitleY}, {1000, 90}, "INTERROGATION", 64, kGold);
    ResultBar bar = BuildResultBar(t, "CORRECT!", "WRONG!");
    ui->ShowResult = bar.root;
    ui->Result = bar.marker;
    ui->CorrectText = bar.correct;
    ui->WrongText = bar.wrong;
    // The accused asks from a speech bubble above his head.
    auto* bubble = Box("Questions", t, {540, 875}, {940, 200}, kCream);
    Box("Tail", &bubble->transform(), {470, 205}, {56, 56}, kCream)->transform().SetLocalEulerAngles({0, 0, 45});
    ui->Questions = bubble->gameObject();
    ui->QuestionTMP = Label("QuestionTMP", &bubble->transform(), {470, 100}, {880, 180}, "", 50, kInk, false);
    auto* answers = Rect("Answer", t, {540, 1665}, {1080, 400});
    ui->Answer = answers->gameObject();
    auto answer = [&](int i) {
        auto* b = Button("Answer" + std::to_string(i) + "Btn", &answers->transform(), {540, 100.f + (i - 1) * 190.f},
                         {900, 160}, kPanelLight, "Answer" + std::to_string(i) + "TMP", "", 44);
        auto* label = LabelOf(b);
        mv::RectTransform::Of(label->gameObject())->anchoredPosition.x += 70.f;
        mv::RectTransform::Of(label->gameObject())->sizeDelta.x = 700.f;
        auto* picture = Picture("imageAnswer" + std::to_string(i), &b->transform(), {780, 76}, {120, 120}, "");
        return std::pair{b, std::pair{label, picture}};
    };
    auto [b1, p1] = answer(1);
    auto [b2, p2] = answer(2);
    ui->Answer1Btn = b1;
    ui->Answer2Btn = b2;
    ui->Answer1TMP = p1.first;
    ui->Answer2TMP = p2.first;
    ui->imageAnswer1 = p1.second;
    ui->imageAnswer2 = p2.second;
    auto pictureButton = [&](int i) {
        auto* b = Button("Image" + std::to_string(i) + "Btn", t, {i == 1 ? 290.f : 790.f, 1665.f}, {380, 380}, kCream,
                         "ImageLabel" + std::to_string(i), "", 10);
        auto* picture = Picture("Picture", &b->transform(), {190, 185}, {330, 330}, "");
        b->gameObject()->SetActive(false);
        return std::pair{b, picture};
    };
    auto [i1, q1] = pictureButton(1);
    auto [i2, q2] = pictureButton(2);
    ui->Image1Btn = i1;
    ui->Image2Btn = i2;
    ui->imageButton1 = q1;
    ui->imageButton2 = q2;
    // The round's tutorial hand points at the first answer (level 2).
    auto* tut = Picture("Tut", t, {930, 1610}, {130, 130}, "PointerHand");
    tut->gameObject()->SetActive(false);
    auto* round = root->gameObject()->AddComponent<RoundAsk>();
    round->askUI = ui;
    round->Tut = tut->gameObject();
    RoundAskData data = RoundAskDataFile::Load();
    round->managerQuestion = data.managerQuestion;
    round->itemData = data.itemData;
    round->listPicture = data.listPicture;
    return ui;
}

}  // namespace moonvale

// Looks of the screens whose real versions are built later: a card with a
// title, a line of text and the buttons the level chain needs.
#include <string>
#include <vector>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/standin/PopupRewardEndGame.h"
#include "game/standin/RoundAskUI.h"
#include "game/standin/UiLose.h"
#include "game/standin/UiWin.h"
#include "game/standin/X_Ray.h"
#include "game/ui/UiController.h"

namespace moonvale::screens {
using namespace ui;

namespace {
struct Card {
    mv::RectTransform* root;
    mv::Transform* panel;
    mv::Text* body;
    float top;
};

// A full-screen screen object (inactive) holding a dimmed backdrop and a card.
Card MakeCard(mv::Transform* screens, const char* name, const std::string& title, const std::string& body,
              glm::vec4 titleColour, float top = 120.f) {
    mv::RectTransform* root = Fill(name, screens);
    Backdrop("Dim", &root->transform());
    mv::Image* panel = Picture("Panel", &root->transform(), kCenter, {0.f, -top}, {900.f, 760.f}, "Frame", colour::Parchment);
    mv::Image* ribbon = Picture("Ribbon", &panel->transform(), kTop, {0.f, 0.f}, {640.f, 150.f}, "Pill", titleColour);
    Outlined(Label("Title", &ribbon->transform(), kCenter, {0.f, 4.f}, {580.f, 110.f}, 72.f, title), 5.f);
    mv::Text* text = Label("Body", &panel->transform(), kCenter, {0.f, 90.f}, {760.f, 240.f}, 56.f, body, colour::Ink, false);
    root->gameObject()->SetActive(false);
    return {root, &panel->transform(), text, top};
}

// On the card's lower edge, but a child of the screen itself so scripts reach it as "Screen/btn".
mv::Button* CardButton(const Card& card, const char* name, const std::string& label, glm::vec4 face, float x = 0.f) {
    return Button(name, &card.root->transform(), kCenter, {x, -card.top - 230.f}, {440.f, 170.f}, face, label, 70.f);
}
}  // namespace

void BuildStandInScreens(mv::Transform* screens, UiController& ui) {
    Card win = MakeCard(screens, "UiWin", "VICTORY!", "You caught the culprit.\nThe village sleeps safely.", colour::Play);
    auto* uiWin = win.root->gameObject()->AddComponent<UiWin>();
    uiWin->btnCollectGold = CardButton(win, "btnCollectGold", "COLLECT", colour::Shop);
    uiWin->txtCoin = uiWin->btnCollectGold->gameObject()->GetComponentInChildren<mv::Text>(true);
    ui.UiWin = uiWin;

    Card lose = MakeCard(screens, "UiLose", "WRONG!", "The culprit got away.\nTry this day again.", colour::Gift);
    auto* uiLose = lose.root->gameObject()->AddComponent<UiLose>();
    uiLose->btnRetry = CardButton(lose, "btnRetry", "RETRY", colour::Play);
    ui.UiLose = uiLose;

    // The verdicts sit low on the screen, under the tutorial banner and over the accused.
    Card xray = MakeCard(screens, "X_Ray", "X-RAY", "Search the accused for\nthe culprit's hidden items.", colour::Blue, 420.f);
    auto* xRay = xray.root->gameObject()->AddComponent<X_Ray>();
    xRay->btnFinish = CardButton(xray, "btnFinish", "SEARCH", colour::Play);
    ui.x_RayUI = xRay;

    Card ask = MakeCard(screens, "RoundAskUI", "QUESTIONS", "Answer both questions\nabout the night.", colour::Blue, 420.f);
    auto* roundAsk = ask.root->gameObject()->AddComponent<RoundAskUI>();
    roundAsk->btnFinish = CardButton(ask, "btnFinish", "ANSWER", colour::Play);
    ui.roundAskUI = roundAsk;


    Card reward = MakeCard(screens, "PopupRewardEndGame", "REWARD", "A new item for your collection!", colour::Shop);
    auto* popup = reward.root->gameObject()->AddComponent<PopupRewardEndGame>();
    popup->btnClose = CardButton(reward, "btnClose", "CLOSE", colour::Blue);
    ui.PopupRewardEndGame = popup;
}

}  // namespace moonvale::screens

// The Lycan's card game in the real role-action scene: layouts by level, the
// faces of each layout, the timing of a check and the end, the self-dealing
// judge and a card without a judge.
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/roles/CardControl.h"
#include "game/roles/GameControl.h"
#include "game/roles/Lycan.h"
#include "game/roles/MainToken.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

// Plays a find-the-pairs game inside the role scene and checks its rules against game time. Most
// of the playing goes through Start, which opens the Lycan role at a level, lets 9.2 s pass,
// presses the start card's button and returns the judge in CardControl::instance. Tests then tap
// cards by id with ClickToken and step time with Seconds, reading the judge's count and Result and
// the controller's Win card. Card treats an id as an index into ListCard, a rule that the layout
// test checks for all four layouts.
class CardGameTest : public mvtest::RoleTest {
protected:
    Lycan& Game() { return *Am().Lycan->GetComponent<Lycan>(); }
    // Opens the Lycan's game on `level` and taps its start card.
    CardControl& Start(int level) {
        Open(Role::Lycan, level);
        Seconds(9.2f);
        Game().CloseBtn->onClick.Invoke();
        Frames(1);
        return *CardControl::instance;
    }
    static MainToken& Card(CardControl& c, int id) { return *c.ListCard[id]; }
    // Two cards of the same face, and one of another.
    static void PairAndOther(CardControl& c, int& a, int& b, int& other) {
        // Neither loop has a bound: they end because a layout holds each face twice and has more
        // than one face. Both start at 1 because card 0 is the reference card.
        a = 0;
        for (b = 1; Card(c, b).faceIndex != Card(c, a).faceIndex; ++b) {
        }
        for (other = 1; Card(c, other).faceIndex == Card(c, a).faceIndex; ++other) {
        }
    }
};

TEST_F(CardGameTest, LevelPicksTheLayoutAndEveryLayoutHoldsEachFaceTwice) {
    // The levels sit on both sides of each change of layout: 6 and 7, 20 and 21, 30 and 31.
    const struct { int level, layout; } bands[] = {{1, 0}, {6, 0}, {7, 1}, {20, 1}, {21, 2}, {30, 2}, {31, 3}, {80, 3}};
    for (auto b : bands) EXPECT_EQ(Lycan::LayoutFor(b.level), b.layout) << "level " << b.level;

    CardControl& c = Start(31);
    EXPECT_EQ(Game().shown(), 3);
    EXPECT_EQ(c.ListCard.size(), 28u);
    // Cards per layout; at two cards a face they need 3, 6, 10 and 14 different faces.
    const size_t sizes[] = {6, 12, 20, 28};
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        auto* judge = Game().ListCard[l]->GetComponent<CardControl>();
        ASSERT_NE(judge, nullptr);
        ASSERT_EQ(judge->ListCard.size(), sizes[l]);
        std::map<int, int> count;
        for (size_t id = 0; id < judge->ListCard.size(); ++id) {
            // Card() and the tests that tap by id rely on a card's ID being its place in the list.
            EXPECT_EQ(judge->ListCard[id]->ID, static_cast<int>(id));
            ++count[judge->ListCard[id]->faceIndex];
        }
        EXPECT_EQ(count.size(), sizes[l] / 2);
        for (auto [face, n] : count) EXPECT_EQ(n, 2) << "face " << face;
    }
    // Only the chosen layout is shown, and the clock runs from the start card.
    EXPECT_TRUE(Shown(Game().ListCard[3]));
    EXPECT_FALSE(Shown(Game().ListCard[0]));
    EXPECT_TRUE(Am().countdown);
    EXPECT_FALSE(Shown(Game().CloseBtn->gameObject()));
}

TEST_F(CardGameTest, MismatchTurnsBackAtHalfASecondAndAThirdCardStaysDown) {
    CardControl& c = Start(7);
    int a, b, other;
    PairAndOther(c, a, b, other);
    Card(c, a).ClickToken();
    Card(c, a).ClickToken();  // the same card twice: up once
    EXPECT_FALSE(c.TwoCardsUp());
    Card(c, other).ClickToken();
    EXPECT_TRUE(c.TwoCardsUp());
    // Counted after two cards are up, so the one extra sound expected below belongs to the refused
    // third tap: it is heard although the card stays face down.
    const int opened = Played(GameSound::Card_Open);
    Card(c, b).ClickToken();  // a third card during the check
    EXPECT_TRUE(Card(c, b).ShowsBack());
    EXPECT_EQ(Played(GameSound::Card_Open), opened + 1);
    // The two waits bracket the half second: at 0.45 s both cards must still be up, at 0.55 s both
    // must be down.
    Seconds(0.45f);
    EXPECT_FALSE(Card(c, a).ShowsBack());
    Seconds(0.1f);
    EXPECT_TRUE(Card(c, a).ShowsBack() && Card(c, other).ShowsBack());
    EXPECT_FALSE(c.TwoCardsUp());
    EXPECT_EQ(c.count, 0);
}

TEST_F(CardGameTest, APairIsGoneAtPointEightAndTheWinComesTwoSecondsAfterTheLast) {
    CardControl& c = Start(6);  // three pairs
    ASSERT_EQ(c.ListCard.size(), 6u);
    std::map<int, std::vector<int>> byFace;
    // The deal decides where faces lie, so the cards are grouped by face to tap matching ones
    // without knowing the order.
    for (auto& card : c.ListCard) byFace[card->faceIndex].push_back(card->ID);
    int pairs = 0;
    for (auto& [face, ids] : byFace) {
        Card(c, ids[0]).ClickToken();
        Card(c, ids[1]).ClickToken();
        // The pair counts as soon as its second card is tapped, well before the two cards
        // disappear.
        EXPECT_EQ(c.count, ++pairs);
        EXPECT_EQ(Played(GameSound::Card_Found), pairs);
        // Checks at 0.75 s and 0.85 s enclose the 0.8 s after which a found pair is switched off.
        Seconds(0.75f);
        EXPECT_TRUE(Card(c, ids[0]).gameObject()->activeSelf());
        Seconds(0.1f);
        EXPECT_FALSE(Card(c, ids[0]).gameObject()->activeSelf());
        EXPECT_FALSE(Card(c, ids[1]).gameObject()->activeSelf());
    }
    // 0.85 s after the last pair (the first pair's end has passed): the win is 1.15 s away still.
    Seconds(1.05f);
    EXPECT_FALSE(c.Result);
    EXPECT_FALSE(Shown(Am().Win));
    // Moves from 1.90 s to 2.10 s after the last pair, across the two-second mark.
    Seconds(0.2f);
    EXPECT_TRUE(c.Result);
    // The controller gets one more frame after the judge sets Result before its win card is
    // expected.
    Frames(1);
    EXPECT_TRUE(Shown(Am().Win));
    EXPECT_TRUE(Gm().ResultAction);
}

TEST_F(CardGameTest, LevelSixWinsOnThreePairsWhateverTheLayoutHolds) {
    // Level 6 needs three pairs even with 28 cards; the other levels here need half the card
    // count, such as 28 / 2 = 14 at level 31.
    EXPECT_EQ(CardControl::PairsToWin(6, 12), 3);
    EXPECT_EQ(CardControl::PairsToWin(6, 28), 3);
    EXPECT_EQ(CardControl::PairsToWin(7, 12), 6);
    EXPECT_EQ(CardControl::PairsToWin(31, 28), 14);
    EXPECT_EQ(CardControl::PairsToWin(2, 6), 3);
}

TEST_F(CardGameTest, TheSelfDealingJudgeDealsEachOfSixFacesTwice) {
    Open(Role::Lycan, 7);
    mv::GameObject* deck = mv::GameObject::Create("Deck");
    auto* judge = deck->AddComponent<GameControl>();
    // The prefab's builder captures this handle by value, so each card built from it is given the
    // deck as its judge.
    mv::Ref<mv::GameObject> deckRef(deck);
    auto prefab = mv::MakePrefab("Card", [deckRef](mv::GameObject& root) {
        auto* t = root.AddComponent<MainToken>();
        t->image = root.AddComponent<mv::Image>();
        t->gameControl = deckRef;
    });
    judge->token = mv::Instantiate(prefab, &deck->transform())->GetComponent<MainToken>();
    Frames(1);
    judge->ClickClose();
    ASSERT_EQ(judge->ListCard.size(), 12u);
    std::map<int, int> count;
    for (size_t i = 0; i < judge->ListCard.size(); ++i) {
        EXPECT_EQ(judge->ListCard[i]->ID, static_cast<int>(i));
        ++count[judge->ListCard[i]->faceIndex];
    }
    // Six faces twice account for all 12 cards, so no other face can be among them. Indexing the
    // map gives 0 for a face that was not dealt, which fails the check.
    for (int face = 0; face < 6; ++face) EXPECT_EQ(count[face], 2) << "face " << face;
    EXPECT_FALSE(judge->Endgame());  // it judges pairs but never ends the game
}

TEST_F(CardGameTest, ACardWithoutAJudgeIgnoresTapsAndSaysSo) {
    Open(Role::Lycan, 7);
    mv::GameObject* go = mv::GameObject::Create("Stray");
    auto* card = go->AddComponent<MainToken>();
    card->image = go->AddComponent<mv::Image>();
    card->faces = {nullptr};
    Frames(1);
    // Clears what the setup logged, so the count below covers the two taps alone: the warning must
    // come once, not once per tap.
    mv::Debug::ClearMessages();
    card->ClickToken();
    card->ClickToken();
    EXPECT_EQ(card->image->sprite, nullptr);
    int warnings = 0;
    for (const auto& m : mv::Debug::Messages()) warnings += m.text.find("MainToken: no card judge") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CardGameTest, TheControllerCountsAGoneJudgeAsNotWon) {
    CardControl& c = Start(6);
    // Result is set by hand and the judge destroyed before another frame runs, so a win left
    // behind by a vanished judge must not be taken up. Nothing may use c after the destroy.
    c.Result = true;
    mv::DestroyImmediate(c.gameObject());
    EXPECT_EQ(CardControl::instance, nullptr);
    Frames(2);
    EXPECT_FALSE(Shown(Am().Win));
    EXPECT_TRUE(Am().countdown);
}

}  // namespace

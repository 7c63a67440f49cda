// The two verdicts on the real main scene: the X-ray search (glass, rings,
// reveals, result) and the interrogation round's answer table and flow.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/RoundAsk.h"
#include "game/investigation/RoundAskAnswers.h"
#include "game/investigation/RoundAskDataFile.h"
#include "game/investigation/RoundAskUI.h"
#include "game/investigation/X_Ray.h"
#include "game/investigation/X_RayIcon.h"
#include "game/progress/GameLevelManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/ui/UiController.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// ---- Answer table -------------------------------------------------------------

AnswerFacts Facts(int level, Role role, int N = 8, int T = 30, int P = 12, bool won = true, bool kill = false) {
    // The defaults describe a won round with N 8, T 30 and P 12, so a table row only spells out
    // what it changes. R is fixed at 20.
    AnswerFacts f;
    f.level = level;
    f.role = role;
    f.N = N;
    f.T = T;
    f.P = P;
    f.won = won;
    f.witchKill = kill;
    f.R = 20;
    return f;
}

// The question number counts from 0 and the right answer is 1 or 2, the same numbering that
// RoundAsk::Answer takes.
struct RowCase {
    const char* what;
    int number;
    AnswerFacts facts;
    std::string text1, text2;
    int correct;
};

// With T 30 and P 12, the right time in question 2 is 30 - 12 = 18 s, except where the right
// answer is that the player played full time. In question 0, N 8 belongs to the range 5 - 8, upper
// end included. The Lycan rows for levels 20 and 21 stand on either side of a change: 12 is right
// at level 20 and 20 at level 21.
const RowCase kRows[] = {
    {"villagers, N=8", 0, Facts(5, Role::Wolf), "5 - 8", "9 - 11", 1},
    {"won Wolf, T=30 P=12", 2, Facts(5, Role::Wolf), "It was: 18s.", "It was: 22s.", 1},
    {"lost Wolf", 2, Facts(5, Role::Wolf, 8, 30, 12, false), "I played fulltime.", "I thought: 20s.", 1},
    {"won Hunter", 2, Facts(5, Role::Hunter), "It was: 13s.", "It was: 18s.", 2},
    {"lost Bodyguard", 2, Facts(5, Role::Bodyguard, 8, 30, 12, false), "It was: 16s.", "It was: 18s.", 2},
    {"won Seer", 2, Facts(5, Role::Seer), "It was: 26s.", "It was: 18s.", 2},
    {"level 2 won", 2, Facts(2, Role::Witch), "It was: 18s.", "It was: 13s.", 1},
    {"level 2 lost", 2, Facts(2, Role::Witch, 8, 30, 12, false), "I played fulltime.", "I thought: 20s.", 1},
    {"Witch q3 (no full stop)", 3, Facts(5, Role::Witch), "All the clues lead directly to you.",
     "I picked things at random without much thought", 1},
    {"Wolf q3", 3, Facts(5, Role::Wolf), "I picked things at random without much thought.",
     "All signs pointed unmistakably to you.", 2},
    {"level 2 q4", 4, Facts(2, Role::Hunter), "Due to my logical reasoning skills.",
     "Because my instincts were telling me so.", 1},
    {"Lycan level 20", 5, Facts(20, Role::Lycan), "It was: 9", "It was: 12", 2},
    {"Lycan level 21", 5, Facts(21, Role::Lycan), "It was: 20", "It was: 24", 1},
    {"Lycan level 6", 5, Facts(6, Role::Lycan), "It was: 10", "It was: 6", 2},
    {"Lycan level 31", 5, Facts(31, Role::Lycan), "It was: 32", "It was: 28", 2},
    {"Witch killed", 5, Facts(5, Role::Witch, 8, 30, 12, true, true), "I chose to Kill", "I chose to Revive", 1},
    {"Witch revived", 5, Facts(5, Role::Witch), "I chose to Kill", "I chose to Revive", 2},
};

TEST(RoundAskAnswersTest, RowsGiveTheTextsAndTheRightAnswer) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.what);
        std::optional<AnswerRow> row = RoundAskAnswers::Row(c.number, c.facts);
        // Stops before the row is dereferenced, since a question may have no row for a role.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->text1, c.text1);
        EXPECT_EQ(row->text2, c.text2);
        EXPECT_EQ(row->correct, c.correct);
    }
}

TEST(RoundAskAnswersTest, PicturesAndRowlessNumbers) {
    // Question 1 is answered with items. Level 2 puts the true item first, while the Hunter at
    // level 5 has it second.
    auto level2 = RoundAskAnswers::Row(1, Facts(2, Role::Hunter));
    ASSERT_TRUE(level2);
    EXPECT_EQ(level2->picture1, AnswerPicture::TrueItem);
    EXPECT_EQ(level2->picture2, AnswerPicture::WrongItem);
    EXPECT_EQ(level2->correct, 1);
    auto hunter = RoundAskAnswers::Row(1, Facts(5, Role::Hunter));
    ASSERT_TRUE(hunter);
    EXPECT_EQ(hunter->picture1, AnswerPicture::WrongItem);
    EXPECT_EQ(hunter->picture2, AnswerPicture::TrueItem);
    EXPECT_EQ(hunter->correct, 2);
    auto seer = RoundAskAnswers::Row(5, Facts(5, Role::Seer));
    ASSERT_TRUE(seer);
    // This flag marks a row answered by picture buttons; the Seer's question 3, checked below, is
    // answered with texts.
    EXPECT_TRUE(seer->pictureButtons);
    EXPECT_EQ(seer->picture1, AnswerPicture::WrongPicture);
    EXPECT_EQ(seer->picture2, AnswerPicture::TruePicture);
    EXPECT_EQ(seer->correct, 2);
    auto seerText = RoundAskAnswers::Row(3, Facts(5, Role::Seer));
    ASSERT_TRUE(seerText);
    EXPECT_FALSE(seerText->pictureButtons);
    // These roles have no question 5 past level 2, which matches the five questions the data file
    // gives them.
    for (Role r : {Role::Hunter, Role::Wolf, Role::Bodyguard}) EXPECT_FALSE(RoundAskAnswers::Row(5, Facts(5, r)));
    EXPECT_FALSE(RoundAskAnswers::Row(6, Facts(5, Role::Witch)));
    // In level 2 every question's right answer is the first.
    for (int q = 0; q <= 5; ++q) {
        // Even questions are asked as won and odd ones as lost, so both outcomes are tried. The
        // Bodyguard has a row for question 5 here although he has none at level 5.
        auto row = RoundAskAnswers::Row(q, Facts(2, Role::Bodyguard, 8, 30, 12, q % 2 == 0));
        ASSERT_TRUE(row) << q;
        EXPECT_EQ(row->correct, 1) << q;
    }
}

// ---- The screens on the main scene --------------------------------------------

class VerdictTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MainScene();
        ui = GameManager::Instance->UiController();
        // A fatal failure during set-up makes the test framework skip the test body, so the tests
        // can use ui without checking it.
        ASSERT_NE(ui, nullptr);
    }
    // Dereferences the outcome, so it may be called only once a verdict screen has set one up.
    LevelResult Result() const { return LobbyManager::accusation.outcome->result; }
    UiController* ui = nullptr;
};

class XRayTest : public VerdictTest {
protected:
    X_Ray& Open(Pick pick) {
        // The pick is stored before the screen opens, because the verdict it will reach depends on
        // it.
        LobbyManager::accusation.pick = pick;
        X_Ray& x = *ui->x_RayUI;
        x.Show(true, true);
        Frames(1);
        return x;
    }
    // Rests the glass on spot id's position (the glass does not move by itself
    // while no pointer has gone down).
    void Rest(X_Ray& x, int id, int frames) {
        x.ShowXRay->anchoredPosition = x.icons[id]->fillX_Ray->anchoredPosition;
        Frames(frames);
    }
    void Away(X_Ray& x, int frames) {
        // Left of every candidate by more than the on-spot window.
        x.ShowXRay->anchoredPosition = x.MinPos;
        Frames(frames);
    }
    void RevealAll(X_Ray& x, const std::vector<int>& order) {
        for (int id : order) {
            // 70 frames are more than the 64 a spot needs to fill and report. One frame away then
            // ends the contact before the next spot is tried.
            Rest(x, id, 70);
            Away(x, 1);
        }
    }
};

TEST_F(XRayTest, RightAccusationWinsAndWrongLosesInAnyRevealOrder) {
    // Over the three orders each spot comes first, second and last exactly once.
    const std::vector<std::vector<int>> orders{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (Pick pick : {Pick::Right, Pick::Wrong}) {
        for (const auto& order : orders) {
            SCOPED_TRACE(std::string(pick == Pick::Right ? "right " : "wrong ") + std::to_string(order[0]) +
                         std::to_string(order[1]) + std::to_string(order[2]));
            // Clears the outcome of the previous pass, which could otherwise be read as the result
            // of this one.
            LobbyManager::accusation = {};
            X_Ray& x = Open(pick);
            RevealAll(x, order);
            EXPECT_EQ(x.Revealed(), 3);
            EXPECT_EQ(x.isRole, pick == Pick::Right);
            Frames(30);  // the marker's 0.4 s move
            EXPECT_FLOAT_EQ(x.Result->anchoredPosition.x, pick == Pick::Right ? 260.f : -260.f);
            EXPECT_EQ(Result(), LevelResult::NotDecided);  // 2 s after the third reveal
            // About 37 frames have passed since the third reveal: 6 left over from the 70, one
            // away and the 30 above. Another 125 make 162, safely past the 120 frames of the
            // two-second wait.
            Frames(125);
            EXPECT_EQ(Result(), pick == Pick::Right ? LevelResult::Win : LevelResult::Lose);
            EXPECT_FALSE(x.IsShow());
        }
    }
}

TEST_F(XRayTest, RingFillsIn63FramesReportsOnceAndEmptiesOffTheSpot) {
    X_Ray& x = Open(Pick::Right);
    X_RayIcon& spot = *x.icons[0];
    Rest(x, 0, 30);
    // 30 of the 63 frames fill a little under half of the ring.
    EXPECT_GT(spot.fill, 0.4f);
    Away(x, 1);
    EXPECT_EQ(spot.fill, 0.f);  // half a ring empties as soon as the glass leaves
    // Counted from an empty ring. It is full after these frames, but the report comes one frame
    // later, so neither the flag nor the count has changed yet.
    Rest(x, 0, 63);
    EXPECT_FALSE(spot.Run);
    EXPECT_EQ(x.Revealed(), 0);
    Frames(1);  // the frame after the ring passed 1
    EXPECT_TRUE(spot.Run);
    EXPECT_EQ(x.Revealed(), 1);
    Away(x, 5);
    Rest(x, 0, 80);  // a revealed spot never reports again
    EXPECT_EQ(x.Revealed(), 1);
}

TEST_F(XRayTest, SpotsUseTheirCandidateRangesAndNeverCandidateSix) {
    // Collects the candidate numbers each spot was given. Positions are drawn anew at each
    // opening, and 40 openings make it likely that a draw outside its range would turn up.
    std::set<int> used[3];
    for (int round = 0; round < 40; ++round) {
        X_Ray& x = Open(Pick::Right);
        for (int id = 0; id < 3; ++id) {
            glm::vec2 at = x.icons[id]->fillX_Ray->anchoredPosition;
            int found = -1;
            // Finds the candidate by exact comparison, which works because a spot takes over a
            // candidate's position unchanged. A spot that matches none leaves found at -1 and
            // fails the check below.
            for (size_t c = 0; c < x.PosIcons.size(); ++c)
                if (x.PosIcons[c]->anchoredPosition == at) found = static_cast<int>(c);
            ASSERT_GE(found, 0);
            used[id].insert(found);
            // Inside the glass's travel, so every spot can be reached.
            EXPECT_GE(at.x, x.MinPos.x);
            EXPECT_LE(at.x, x.MaxPos.x);
            EXPECT_GE(at.y, x.MinPos.y);
            EXPECT_LE(at.y, x.MaxPos.y);
        }
        // Closed so that the next Open really opens the screen and draws again; showing a screen
        // that is already open would not.
        x.Show(false, true);
    }
    const int n = static_cast<int>(ui->x_RayUI->PosIcons.size());
    // The first spot uses the candidates below n / 3, the second those from there up to 5, and the
    // third those from 7 on. With 9 candidates, for example, that would be 0 to 2, 3 to 5, and 7
    // and 8.
    for (int c : used[0]) EXPECT_LT(c, n / 3);
    for (int c : used[1]) EXPECT_TRUE(c >= n / 3 && c < 6) << c;
    for (int c : used[2]) EXPECT_GE(c, 7);
}

TEST_F(XRayTest, GlassStartsOffEverySpotAndStaysInsideItsBounds) {
    X_Ray& x = Open(Pick::Right);
    Frames(30);
    // 30 frames without input must not fill a ring, or a player could reveal a spot without
    // searching.
    for (const auto& icon : x.icons) EXPECT_EQ(icon->fill, 0.f);
    EXPECT_EQ(x.ShowXRay->anchoredPosition, X_Ray::kGlassStart);
    for (const auto& icon : x.icons) EXPECT_FALSE(icon->GlassOnSpot());
    for (float v : {1e4f, -1e4f}) {
        // Pushes the glass far outside on both axes at once, first to the upper right and then to
        // the lower left.
        x.ShowXRay->anchoredPosition = glm::vec2(v);
        x.velocity = glm::vec2(0.f);
        // Stands in for a pointer having gone down, without which the glass is not moved and so
        // not brought back inside. The zero velocity keeps an earlier movement from adding to the
        // position.
        x.start = true;
        Frames(1);
        glm::vec2 p = x.ShowXRay->anchoredPosition;
        EXPECT_TRUE(p.x >= x.MinPos.x && p.x <= x.MaxPos.x && p.y >= x.MinPos.y && p.y <= x.MaxPos.y);
    }
}

TEST_F(XRayTest, PictureOffsetFollowsTheGlass) {
    struct Case {
        glm::vec2 glass, picture;
    } cases[] = {{{0, -500}, {12, -122}}, {{0, 20}, {0, 15}},    {{280, -100}, {37, -29}},
                 {{200, -50}, {0, -5}},   {{200, -200}, {0, -32}}, {{50, -200}, {0, -35}}};
    // Compared exactly and without a tolerance, so a change to the calculation must still give
    // these whole numbers.
    for (const Case& c : cases) EXPECT_EQ(X_Ray::PictureOffset(c.glass), c.picture) << c.glass.x << "," << c.glass.y;
}

TEST_F(XRayTest, NoMatchingRoleIconStillWins) {
    X_Ray& x = Open(Pick::Right);
    // Leaves the screen no icon to show for the role. The win must come from the pick and not from
    // finding a picture.
    x.itemData.sprites[1].ItemList.clear();
    RevealAll(x, {0, 1, 2});
    Frames(130);
    EXPECT_EQ(Result(), LevelResult::Win);
}


// ---- The interrogation round ---------------------------------------------------

class RoundTest : public VerdictTest {
protected:
    RoundAsk& Open(int level) {
        LobbyManager::accusation = {};
        // SetCurrentLevel is called on the concrete manager, so the interface pointer is cast to
        // it.
        auto* levels = dynamic_cast<GameLevelManager*>(IGameLevelManager::Instance);
        EXPECT_NE(levels, nullptr);
        // The null check is needed because EXPECT_NE lets the function go on, and ASSERT_NE cannot
        // be used in a function that returns a value.
        if (levels) levels->SetCurrentLevel(level);
        RoundAskUI& screen = *ui->roundAskUI;
        // The level has to be set before the screen opens, since the questions and the role asked
        // about depend on it.
        screen.Show(true, true);
        Frames(1);
        return *screen.GetComponent<RoundAsk>();
    }
    RoundAskUI& Screen() { return *ui->roundAskUI; }
    std::string Question() { return Screen().QuestionTMP->text(); }
    // The role's questions in number order, from the round's own file.
    std::vector<std::string> QuestionsOf(const RoundAsk& round, Role role) {
        for (const auto& set : round.Questions)
            if (set.Role == role) return set.ListQuestions;
        return {};
    }
    // An unset reference counts as not shown, and so does an active button under a hidden parent.
    static bool Shown(const mv::Ref<mv::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    static bool Shown(const mv::Ref<mv::GameObject>& go) { return go && go->activeInHierarchy(); }
    void AnswerRight(RoundAsk& r, bool right) {
        // Read before answering, because Answer brings in the next question and with it a new
        // right answer. As the answers are 1 and 2, 3 minus the right one gives the wrong one.
        const int good = r.CorrectAnswer();
        r.Answer(right ? good : 3 - good);
    }
    Level* Record(int level) {
        // Stays null when the lookup does not fill it in, so callers have to check the result.
        Level* l = nullptr;
        IGameLevelManager::Instance->TryGetLevelData(level, l);
        return l;
    }
};

TEST_F(RoundTest, TwoAnswersMoveTheMarkerBy130EachAndOnlyTwoRightWin) {
    struct Case {
        bool first, second;
        float marker;
        LevelResult result;
    };
    // A right answer adds 130 and a wrong one takes 130 away, so one of each returns the marker to
    // 0, and that still loses.
    const Case cases[] = {{true, true, 260.f, LevelResult::Win},
                          {true, false, 0.f, LevelResult::Lose},
                          {false, true, 0.f, LevelResult::Lose},
                          {false, false, -260.f, LevelResult::Lose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first ? "right" : "wrong") + "," + (c.second ? "right" : "wrong"));
        RoundAsk& r = Open(5);
        AnswerRight(r, c.first);
        // Half a second lets the marker finish its move while the next question's controls are
        // still waiting.
        Frames(30);
        EXPECT_FLOAT_EQ(Screen().Result->anchoredPosition.x, c.first ? 130.f : -130.f);
        EXPECT_EQ(Shown(Screen().CorrectText), c.first);
        EXPECT_EQ(Shown(Screen().WrongText), !c.first);
        Frames(35);  // the next question's controls show a second after the answer
        AnswerRight(r, c.second);
        Frames(30);
        EXPECT_FLOAT_EQ(Screen().Result->anchoredPosition.x, c.marker);
        // 30 frames after the second answer the marker has arrived, but the verdict is still to
        // come.
        EXPECT_EQ(Result(), LevelResult::NotDecided);
        Frames(125);  // two seconds after the second answer
        EXPECT_EQ(Result(), c.result);
        EXPECT_FALSE(Screen().IsShow());
    }
}

TEST_F(RoundTest, LevelTwoAlwaysAnswersOneNeverAsksTheLastQuestionAndShowsTheHand) {
    // Questions are drawn at random, so the round is repeated to make a forbidden draw likely to
    // show.
    for (int round = 0; round < 12; ++round) {
        RoundAsk& r = Open(2);
        // The last entry of this list is the question level 2 must leave out, both as the first
        // and as the second.
        const std::vector<std::string> all = QuestionsOf(r, Role::Seer);
        ASSERT_FALSE(all.empty());
        EXPECT_TRUE(Shown(r.Tut)) << "the hand before the first answer";
        EXPECT_NE(Question(), all.back());
        EXPECT_EQ(r.CorrectAnswer(), 1);
        const std::string first = Question();
        r.Answer(1);
        EXPECT_FALSE(Shown(r.Tut)) << "the hand hides on the answer";
        // The next question is in place as soon as Answer returns; only the controls and the hand
        // wait for the second to pass.
        EXPECT_NE(Question(), all.back());
        EXPECT_NE(Question(), first) << "no question twice";
        EXPECT_EQ(r.CorrectAnswer(), 1);
        Frames(62);
        EXPECT_TRUE(Shown(r.Tut)) << "and comes back a second later";
        r.Answer(1);
        // Past the two-second wait, so the round is over and its screen closed before the next
        // pass opens it.
        Frames(160);
        EXPECT_EQ(Result(), LevelResult::Win);
    }
}

TEST_F(RoundTest, AQuestionWithoutARowKeepsTheAnswersShown) {
    RoundAsk& r = Open(5);  // a Hunter level: question 5 has no row
    const std::string one = Screen().Answer1TMP->text(), two = Screen().Answer2TMP->text();
    const int correct = r.CorrectAnswer();
    // Called directly because a Hunter round does not ask question 5 by itself. With no row to
    // apply, the texts and the right answer must stay in step with each other.
    r.SetAnswer(Role::Hunter, 5);
    EXPECT_EQ(Screen().Answer1TMP->text(), one);
    EXPECT_EQ(Screen().Answer2TMP->text(), two);
    EXPECT_EQ(r.CorrectAnswer(), correct);
}

TEST_F(RoundTest, TheWrongItemIsNoneOfTheCulpritsItems) {
    RoundAsk& r = Open(5);
    Level* level = Record(5);
    ASSERT_NE(level, nullptr);
    // Three items go to the culprit below, so a fourth is needed for a wrong item to exist at all.
    ASSERT_GE(r.itemData.ItemList.size(), 4u);
    // Several items of the culprit; the one shown as true is the last of them.
    level->ItemRoler = {r.itemData.ItemList[0], r.itemData.ItemList[1], r.itemData.ItemList[2]};
    // The draw is random. If only the item passed in were excluded, the culprit's other two would
    // very likely turn up within 200 tries.
    for (int i = 0; i < 200; ++i) {
        const std::string wrong = r.SetWrongItem(level->ItemRoler.back());
        ASSERT_FALSE(wrong.empty());
        EXPECT_EQ(std::find(level->ItemRoler.begin(), level->ItemRoler.end(), wrong), level->ItemRoler.end()) << wrong;
    }
}

TEST_F(RoundTest, TheSecondQuestionShowsItsOwnKindOfControls) {
    // A Seer level past level 2: the picture question answers with pictures, the others with texts.
    int seerLevel = 0;
    // Starts at 3 because level 2 has its own rules, and stops at the first level whose role is
    // the Seer.
    for (int l = 3; l < 40 && !seerLevel; ++l)
        if (Level* rec = Record(l); rec && rec->Role == Role::Seer) seerLevel = l;
    ASSERT_NE(seerLevel, 0);
    for (bool pictureSecond : {true, false}) {
        SCOPED_TRACE(pictureSecond ? "picture second" : "text second");
        RoundAsk& r = Open(seerLevel);
        const std::vector<std::string> all = QuestionsOf(r, Role::Seer);
        // Leave the round only the question to be drawn second.
        r.ListQuestions = {pictureSecond ? all.back() : all.front()};
        // With a single question left, the second draw is certain. Whether this answer is right
        // does not matter here.
        r.Answer(1);
        // Just over the second after which the next question's controls appear.
        Frames(62);
        EXPECT_EQ(Shown(Screen().Image1Btn), pictureSecond);
        EXPECT_EQ(Shown(Screen().Image2Btn), pictureSecond);
        EXPECT_EQ(Shown(Screen().Answer), !pictureSecond);
        if (pictureSecond) {
            ASSERT_TRUE(Screen().imageButton1->sprite && Screen().imageButton2->sprite) << "both pictures shown";
            // Two equal pictures would leave the player nothing to choose between.
            EXPECT_NE(Screen().imageButton1->sprite->name, Screen().imageButton2->sprite->name);
        }
        // Plays the round to its end so that the screen is closed when the second pass opens it.
        r.Answer(1);
        Frames(160);
    }
}

TEST_F(RoundTest, APictureCounterPastTheSetsShowsTheFirstSetAsTrue) {
    RoundAsk& r = Open(5);
    ASSERT_GE(r.listPicture.size(), 2u);
    // Tries the first index, one past the last, a value further on and a negative one.
    for (int counter : {0, 3, static_cast<int>(r.listPicture.size()), 15, -2}) {
        SCOPED_TRACE(counter);
        PlayerDataManager::Instance->SetIDPicture(counter);
        const bool inRange = counter >= 0 && counter < static_cast<int>(r.listPicture.size());
        // The true picture is chosen before the wrong ones are drawn, because a wrong picture is
        // defined by differing from it. With 5 pictures, for example, a counter of 15 or -2 would
        // give the first.
        const std::string truth = r.SetTruePicture();
        EXPECT_EQ(truth, r.listPicture[inRange ? counter : 0]);
        for (int i = 0; i < 40; ++i) EXPECT_NE(r.SetWrongPicture(), truth);
    }
}

TEST(RoundAskDataFileTest, EveryRoleAsksDistinctQuestionsInNumberOrder) {
    const RoundAskData data = RoundAskDataFile::Load();
    std::set<Role> roles;
    for (const auto& set : data.managerQuestion.Questions) {
        roles.insert(set.Role);
        // The roles with a row for question 5 have six questions and the others five, so no role
        // is asked a question that the answer table cannot answer.
        const bool sixth = set.Role == Role::Witch || set.Role == Role::Seer || set.Role == Role::Lycan;
        EXPECT_EQ(set.ListQuestions.size(), sixth ? 6u : 5u) << RoleName(set.Role);
        // A set drops duplicates, so equal sizes mean that no question is listed twice.
        EXPECT_EQ(std::set<std::string>(set.ListQuestions.begin(), set.ListQuestions.end()).size(),
                  set.ListQuestions.size())
            << RoleName(set.Role);
        ASSERT_GE(set.ListQuestions.size(), 3u);
        // A question's place in the list is its number in the answer table, so the order matters:
        // a swap would pair the question about the item with an answer about villagers.
        EXPECT_NE(set.ListQuestions[0].find("villagers"), std::string::npos) << RoleName(set.Role);
        EXPECT_NE(set.ListQuestions[1].find("item"), std::string::npos) << RoleName(set.Role);
        EXPECT_NE(set.ListQuestions[2].find("How long"), std::string::npos) << RoleName(set.Role);
    }
    // Counts distinct roles, so a role listed twice could not make up for one left out.
    EXPECT_EQ(roles.size(), 6u);
    EXPECT_FALSE(data.itemData.ItemList.empty());
    ASSERT_FALSE(data.listPicture.empty());
    // The first picture is also the one shown as true when the counter is out of range.
    EXPECT_EQ(data.listPicture[0], "SeerPicture0");
}

}  // namespace

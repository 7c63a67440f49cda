/*
 * Runs a question round on top of RoundAskUI, which shows things and passes taps back.
 * FillQuestionList copies the texts of the level's role into ListQuestions; SetQuestion draws one
 * and takes it out, and SetAnswer gets its row from RoundAskAnswers and stores which side is
 * right. Answer scores a tap and prepares the next question behind hidden controls, which
 * WaitQuestion shows a second later. Once count reaches 2, Update starts Wait, which reads the
 * marker, ends the level and closes the screen.
 */
#include "game/investigation/RoundAsk.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/util/ArtCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenCalls.h"
#include "game/investigation/RoundAskUI.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/shop/SkinModel.h"
#include "game/investigation/LobbyManager.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"

namespace moonvale {
namespace {

int LevelNow() { return GameManager::Instance ? GameManager::Instance->CurrentLevel() : 0; }

// Null both without a level manager and when it has no data for the number.
Level* Record(int levelNumber) {
    Level* level = nullptr;
    if (!IGameLevelManager::Instance || !IGameLevelManager::Instance->TryGetLevelData(levelNumber, level)) return nullptr;
    return level;
}

void SetShown(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

int PictureCounter() { return PlayerDataManager::Instance ? PlayerDataManager::Instance->GetIDPicture() : 0; }

// The picture set the Seer was shown: the counter, or the first set once the
// counter has run past the sets (the Seer's action starts them over there), so
// the true picture is never missing.
int ShownPicture(int pictures) {
    const int counter = PictureCounter();
    return counter >= 0 && counter < pictures ? counter : 0;
}

}  // namespace

// The order matters: SetQuestion draws from the list FillQuestionList builds, and
// ShowPreparedControls needs the pictureButtons flag that SetQuestion sets through SetAnswer. The
// tap listeners are added here and not at each showing, so one tap gives one answer.
void RoundAsk::Start() {
    OpenLoadingOverlay(false);
    if (askUI) askUI->ShowObject.AddListener([this](bool shown) { AskUI_ShowObject(shown); });
    currentLevel = LevelNow();
    Questions = managerQuestion.Questions;
    started_ = true;
    FillQuestionList();
    if (askUI) {
        askUI->SetQuestionActive(true);
        askUI->SetAnswerActive(true);
    }
    if (Level* level = Record(currentLevel)) SetQuestion(level->Role);
    StartRoundAsk();
    ShowPreparedControls();
    SetShown(Tut, currentLevel == 2);
}

// Appends without clearing, so a second call within one showing would enter the texts twice;
// hiding the screen empties the list. Questions itself stays whole because CheckQuestion takes the
// numbering from it.
void RoundAsk::FillQuestionList() {
    Level* level = Record(currentLevel);
    if (!level) return;
    for (size_t i = 0; i < Questions.size(); ++i) {
        if (Questions[i].Role != level->Role) continue;
        id = static_cast<int>(i);
        ListQuestions.insert(ListQuestions.end(), Questions[i].ListQuestions.begin(), Questions[i].ListQuestions.end());
        role1 = level->Role;
    }
}

void RoundAsk::AskUI_ShowObject(bool shown) {
    // The first showing is handled by Start (the component starts then).
    if (!started_) return;
    if (shown) {
        currentLevel = LevelNow();
        if (askUI) askUI->SetAnswerActive(true);
        FillQuestionList();
        if (askUI) askUI->SetQuestionActive(true);
        if (Level* level = Record(currentLevel)) SetQuestion(level->Role);
        ShowPreparedControls();
    } else {
        // With count at 0 and waiting_ false, Answer and Update work again at the next showing.
        // Stopping the coroutines keeps a pending WaitQuestion from showing controls on a closed
        // screen.
        count = 0;
        ListQuestions.clear();
        waiting_ = false;
        StopAllCoroutines();
    }
    SetShown(Tut, currentLevel == 2);
}

void RoundAsk::StartRoundAsk() {
    if (!askUI) return;
    askUI->ClickAnswer1([this] { Answer(1); });
    askUI->ClickAnswer2([this] { Answer(2); });
}

// The number is the text's place in the role's full set, which ListQuestions can't give once a
// drawn text is erased: with number 1 gone, number 2 sits at position 1. The match is by exact
// text, in the first set of that role.
bool RoundAsk::CheckQuestion(Role role, const std::string& question, int& ID) const {
    ID = 0;
    for (const auto& set : Questions) {
        if (set.Role != role) continue;
        auto it = std::find(set.ListQuestions.begin(), set.ListQuestions.end(), question);
        if (it == set.ListQuestions.end()) return false;
        ID = static_cast<int>(it - set.ListQuestions.begin());
        return true;
    }
    return false;
}

void RoundAsk::SetQuestion(Role role) {
    // On level 2 the last text stays out of the draw. Five texts give k = 4, so positions 0 to 3;
    // after one is erased four are left, k = 3, and the last is still out of reach.
    int k = static_cast<int>(ListQuestions.size()) - (currentLevel == 2 ? 1 : 0);
    if (k <= 0) return;  // too few questions authored: the round keeps what it shows
    RandomQuestion = mv::Random::Range(0, k);
    const std::string question = ListQuestions[RandomQuestion];
    if (askUI) askUI->SetTextQuestion(question);
    int number = 0;
    if (Record(currentLevel)) CheckQuestion(role, question, number);
    ListQuestions.erase(ListQuestions.begin() + RandomQuestion);
    SetAnswer(role, number);
}

AnswerFacts RoundAsk::Facts() const {
    AnswerFacts f;
    f.level = currentLevel;
    f.role = role1;
    if (Level* level = Record(currentLevel)) {
        f.role = level->Role;
        f.N = level->NumberOfObject;
        f.T = level->TimeAction;
    }
    if (GameManager* gm = GameManager::Instance) {
        f.P = gm->TimePlayAction;
        f.won = gm->ResultAction;
        f.witchKill = gm->WitchAction;
    }
    // The upper bound of Range is exclusive, hence hi + 1. T = 30 draws from 15 to 28; T = 2 gives
    // lo 1 and hi 0, an empty range, so R is 1.
    const int lo = f.T / 2, hi = f.T - 2;
    f.R = hi >= lo ? mv::Random::Range(lo, hi + 1) : lo;
    return f;
}

void RoundAsk::SetAnswer(Role /*role*/, int ID) {
    auto row = RoundAskAnswers::Row(ID, Facts());
    if (!row) return;  // no row: the previous question's answers stay
    IDQuestion = ID;
    RoleAnswer1 = row->correct == 1;
    RoleAnswer2 = row->correct == 2;
    pictureButtons = row->pictureButtons;
    if (!askUI) return;
    askUI->SetTextAnswer1(row->text1);
    askUI->SetTextAnswer2(row->text2);
    // Both small pictures are cleared first because ApplyPicture does nothing for None; one from
    // the last question would otherwise stay.
    askUI->SetImage1Active(false, nullptr);
    askUI->SetImage2Active(false, nullptr);
    // The true item first: the wrong one must differ from it.
    std::string trueItem;
    if (row->picture1 == AnswerPicture::TrueItem || row->picture2 == AnswerPicture::TrueItem) trueItem = SetTrueItem();
    ApplyPicture(1, row->picture1, row->pictureButtons, trueItem);
    ApplyPicture(2, row->picture2, row->pictureButtons, trueItem);
}

// Relies on SetAnswer having checked askUI. A small image is switched on together with its sprite,
// while a picture button gets the sprite alone: ShowPreparedControls decides whether the buttons
// are seen.
void RoundAsk::ApplyPicture(int slot, AnswerPicture what, bool button, const std::string& trueItem) {
    std::string name;
    switch (what) {
        case AnswerPicture::None: return;
        case AnswerPicture::TrueItem: name = trueItem; break;
        case AnswerPicture::WrongItem: name = SetWrongItem(trueItem); break;
        case AnswerPicture::TruePicture: name = SetTruePicture(); break;
        case AnswerPicture::WrongPicture: name = SetWrongPicture(); break;
    }
    auto sprite = ArtCatalog::Sprite(name);
    if (button) {
        if (slot == 1) askUI->SetAnswerImage1ctive(sprite);
        else askUI->SetAnswerImage2Active(sprite);
    } else if (slot == 1) {
        askUI->SetImage1Active(true, sprite);
    } else {
        askUI->SetImage2Active(true, sprite);
    }
}

// ItemHint wins when it is set. Otherwise each call draws anew, so SetAnswer calls this once and
// hands the result to SetWrongItem as the item to avoid.
std::string RoundAsk::SetTrueItem() {
    if (GameManager::Instance && !GameManager::Instance->ItemHint.empty()) return GameManager::Instance->ItemHint;
    Level* level = Record(currentLevel);
    if (!level || level->ItemRoler.empty()) return {};
    return level->ItemRoler[mv::Random::Range(0, static_cast<int>(level->ItemRoler.size()))];
}

std::string RoundAsk::SetWrongItem(const std::string& trueItem) {
    Level* level = Record(currentLevel);
    if (!level || level->ItemRoler.empty()) return {};
    // Neither the item shown as true nor any other of the culprit's items, so
    // the two pictures can never both match him.
    std::vector<std::string> choices;
    for (const auto& name : itemData.ItemList)
        if (name != trueItem && std::find(level->ItemRoler.begin(), level->ItemRoler.end(), name) == level->ItemRoler.end())
            choices.push_back(name);
    if (choices.empty()) return {};
    return choices[mv::Random::Range(0, static_cast<int>(choices.size()))];
}

std::string RoundAsk::SetTruePicture() {
    mv::Debug::Log("IDPicture " + std::to_string(PictureCounter()));
    if (listPicture.empty()) return {};
    return listPicture[ShownPicture(static_cast<int>(listPicture.size()))];
}

std::string RoundAsk::SetWrongPicture() {
    const int n = static_cast<int>(listPicture.size());
    if (n == 0) return {};
    int drawn = mv::Random::Range(0, n);
    mv::Debug::Log("WrongPicture " + std::to_string(drawn));
    // A draw that hits the true picture moves to a neighbour: of 4 pictures with 0 shown, a drawn
    // 0 becomes 1; with 3 shown, a drawn 3 becomes 2. With a single picture, 0 becomes -1.
    if (drawn == ShownPicture(n)) drawn = drawn == n - 1 ? drawn - 1 : drawn + 1;
    if (drawn < 0) return {};  // a single picture: nothing else to show
    return listPicture[drawn];
}

void RoundAsk::ClearQuestion() {
    if (!askUI) return;
    askUI->SetTextAnswer1("");
    askUI->SetTextAnswer2("");
}

// SetAnswerImageActive comes second because it sets the text answers too and must have the last
// word on them.
void RoundAsk::ShowPreparedControls() {
    if (!askUI) return;
    askUI->SetAnswerActive(true);
    askUI->SetAnswerImageActive(pictureButtons);
}

void RoundAsk::Answer(int which) {
    if (count >= 2 || !askUI || !askUI->IsShow()) return;
    SetShown(Tut, false);
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
    ++count;
    askUI->SetQuestionActive(true);
    // Read before SetQuestion below, which overwrites both flags with those of the next question.
    const bool right = which == 1 ? RoleAnswer1 : RoleAnswer2;
    if (right) {
        if (SkinModel::skinModel) SkinModel::skinModel->ChangeHappyFace();
        askUI->Correct();
        if (auto* sound = SoundManager::Instance()) sound->PlayFxSound(GameSound::AnswerRight);
    } else {
        if (SkinModel::skinModel) SkinModel::skinModel->ChangeSadFace();
        askUI->InCorrect();
        if (auto* sound = SoundManager::Instance()) sound->PlayFxSound(GameSound::AnswerWrong);
    }
    StartCoroutine(WaitQuestion(role1));
    // The next question is set at once, and the controls are hidden right after it until
    // WaitQuestion brings them back, so a quick second tap can't answer a question that has only
    // just appeared.
    if (count < 2) SetQuestion(role1);
    askUI->SetAnswerActive(false);
}

mv::Routine RoundAsk::WaitQuestion(Role) {
    co_await mv::Wait(1.f);
    if (count > 1) co_return;
    // The controls of the question now prepared (text answers or picture buttons).
    ShowPreparedControls();
    if (currentLevel == 2) SetShown(Tut, true);
}

void RoundAsk::Update() {
    if (count != 2 || waiting_ || !askUI) return;
    askUI->SetAnswerActive(false);
    askUI->SetQuestionActive(false);
    // Set until the screen hides, so later frames with count still at 2 don't start a second Wait.
    waiting_ = true;
    StartCoroutine(Wait());
}

mv::Routine RoundAsk::Wait() {
    co_await mv::Wait(2.f);
    // Must come before Show(false), which puts the marker back to 0. One right and one wrong
    // answer cancel out at 0, which counts as lost.
    const bool won = askUI && askUI->Result && askUI->Result->anchoredPosition.x > 0.f;
    LobbyManager::Endgame(won ? LevelResult::Win : LevelResult::Lose);
    if (GameManager::Instance && GameManager::Instance->Model) GameManager::Instance->Model->SetActive(false);
    OpenLoadingOverlay(true);
    if (askUI) {
        askUI->SetQuestionActive(false);
        // Comes last because hiding fires ShowObject, and AskUI_ShowObject then resets the round
        // and stops this component's coroutines.
        askUI->Show(false, true);
    }
}

}  // namespace moonvale

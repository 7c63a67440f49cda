/*
 * Two coroutines run the opening and Update runs the play. SetUp saves the camera, reads the role
 * and time limit from the level record, then starts the announcement and the routine that switches
 * the role's set on. The clock stands still until countdown is set, as the bodyguard game does;
 * from then on EndCheck weighs health, timer and mini-game flags each unpaused frame. EndAction
 * stops the coroutines, shows the win or lose panel and leaves the result in GameManager. Closing
 * the panel loads the level and unloads this scene, and OnDestroy gives the camera back.
 */
#include "game/roles/ActionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/roles/RoleTable.h"
#include "game/roles/WitchAttack.h"
#include "game/services/MevaltAdManager.h"
#include "game/roles/CardControl.h"
#include "game/roles/FindItem.h"
#include "game/audio/SoundManager.h"
#include "game/ui/UiController.h"
#include "game/util/ArtCatalog.h"

namespace moonvale {

ActionManager* ActionManager::manager = nullptr;

namespace {
constexpr float kTimeUp = 0.1f;      // a timer at or below this counts as run out
constexpr float kTimerStep = 0.02f;  // per frame, not scaled by the frame time
constexpr float kLowTime = 5.f;
constexpr float kSeerFov = 6.f, kSeerFovDone = 6.3f;

SoundManager* Sound() { return SoundManager::Instance(); }
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
template <class T>
void ShowOwner(const mv::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void SetText(const mv::Ref<mv::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}
// The share of a remaining distance to cover this frame: 0.016 s gives 0.032. The clamp keeps a
// very long frame from overshooting the target.
float Fraction() { return std::clamp(2.f * mv::Time::deltaTime(), 0.f, 1.f); }
}  // namespace

void ActionManager::Awake() {
    manager = this;
    // Only a win writes a new hint, so clearing it here keeps an earlier action's clue from
    // surviving a loss.
    if (GameManager::Instance) GameManager::Instance->ItemHint.clear();
}

void ActionManager::OnDestroy() {
    RestoreCamera();
    // Cleared only while it still points here, so a late destroy does not unregister a newer
    // controller.
    if (manager == this) manager = nullptr;
}

// Looks the record up again on each call, so callers must handle null every time.
Level* ActionManager::LevelRecord() const {
    Level* level = nullptr;
    if (!IGameLevelManager::Instance || !GameManager::Instance) return nullptr;
    IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level);
    return level;
}

void ActionManager::Start() { SetUp(); }

void ActionManager::SetUp() {
    // 1. The HUD at rest and the pulsing question.
    Show(Map, true);
    Show(BloodGO, false);
    Show(TimerGO, false);
    Show(BonusTime, false);
    ShowOwner(Slow, false);
    Show(Title, true);
    // Loops without end until TurnOffShow kills it.
    if (Title)
        mv::Tweens::Scale(&Title->transform(), 1.2f, 1.f).SetLoops(-1, mv::LoopType::Yoyo);
    SetText(TitleText, "Who do you need to find?");
    // 2. Buttons and the camera.
    if (WinClose) WinClose->onClick.AddListener([this] { ClickClose(); });
    if (LoseClose) LoseClose->onClick.AddListener([this] { ClickClose(); });
    if (GetHelp) GetHelp->onClick.AddListener([this] { ClickGetHelp(); });
    if (GetHelp_Bodyguard) GetHelp_Bodyguard->onClick.AddListener([this] { ClickGetHelp(); });
    if (GameManager::Instance) cameraMain = GameManager::Instance->mainCamera1;
    // The pose is saved before the brain is added and before RoleAction moves the camera, so
    // RestoreCamera returns it to its state on entry. brain_ is set only when the brain was added
    // here, so one that was already on the camera is left alone.
    if (cameraMain) {
        cameraSaved_ = true;
        savedPosition_ = cameraMain->transform().position();
        savedRotation_ = cameraMain->transform().rotation();
        savedFov_ = cameraMain->fieldOfView;
        if (!cameraMain->GetComponent<mv::CameraBrain>()) brain_ = cameraMain->gameObject()->AddComponent<mv::CameraBrain>();
    }
    // 3. The record; 4. the announcement.
    Level* level = LevelRecord();
    // Without a record no coroutine starts and the scene stays with its HUD at rest.
    if (!level) {
        mv::Debug::LogError("ActionManager: no level record for the current level");
        return;
    }
    // Runs before Role is read, so the announcement, the set and the end rules all follow the
    // redrawn culprit.
    PrepareRecord(*level);
    role_ = level->Role;
    roleKnown_ = true;
    for (const std::string& icon : itemRole.ItemList)
        if (icon == RoleName(role_) && ShowRoleImage)
            if (auto sprite = ArtCatalog::Sprite(icon)) ShowRoleImage->sprite = sprite;
    SetText(ShowRoleText, "The " + RoleName(role_));
    // 5. The timeline; 6. the role's routine and intro camera.
    StartCoroutine(ShowRoleAction());
    // The table row holds pointers to members of this class: applied to this, they give the role's
    // intro camera, play camera and set. A role without a row gets no routine.
    if (const RoleInfo* info = RoleTable::Find(role_)) {
        StartCoroutine(RoleAction());
        if (auto& intro = this->*(info->intro)) intro->Activate();
    }
    // 7. The time limit.
    timer = static_cast<float>(level->TimeAction);
    SetText(timeText, TimeText(timer));
    // 8. The loading overlay; 9. the help buttons wait for play.
    if (GameManager::Instance && GameManager::Instance->UiController())
        GameManager::Instance->UiController()->OpenLoading(false);
    Show(GetHelpObj, false);
    Show(GetHelp_BodyguardObj, false);
    if (GetHelpObj) {
        // The Lycan's cards fill the middle of the screen: its help button sits higher.
        float y = role_ == Role::Lycan ? 600.f : 0.f;
        if (auto* rt = GetHelpObj->GetComponent<mv::RectTransform>()) rt->anchoredPosition.y = y;
        else GetHelpObj->transform().SetLocalPosition({GetHelpObj->transform().localPosition().x, y, 0.f});
    }
}

void ActionManager::PrepareRecord(Level& level) {
    // A play of a redrawn level starts here: its culprit is drawn before any clue
    // names it, and the line-up (a revive too) keeps it.
    if (GameManager::Instance->CurrentLevel() >= Level::kRedrawnFrom) level.RedrawCulprit();
}

mv::Routine ActionManager::ShowRoleAction() {
    // These 7 seconds and the 2 in TurnOffShow add up to 9, the default waitTime after which
    // RoleAction brings in the set.
    co_await mv::Wait(7.f);
    Show(ActionObj, false);
    Show(ShowRole, true);
    StartCoroutine(TurnOffShow());
}

mv::Routine ActionManager::TurnOffShow() {
    co_await mv::Wait(2.f);
    Show(ShowRole, false);
    if (ActionCamera) ActionCamera->Deactivate();
    if (ActionCameraWolf) ActionCameraWolf->Deactivate();
    if (Title) mv::Tweens::Kill(&Title->transform());
}

mv::Routine ActionManager::RoleAction() {
    co_await mv::Wait(static_cast<float>(waitTime));
    // Needs no null check: SetUp starts this routine only when role_ has a row, and role_ does not
    // change afterwards.
    const RoleInfo* info = RoleTable::Find(role_);
    SetText(TitleText, info->title);
    Show(ShowRole, false);
    // The Seer starts with a picture and a zoom; its set appears only when SeerZoomStep finishes.
    if (role_ == Role::Seer) {
        co_await SeerPictures();
    } else {
        if (info->camera && (this->*(info->camera))) (this->*(info->camera))->Activate();
        mv::Ref<mv::GameObject>& set = this->*(info->set);
        Show(set, true);
        if (role_ == Role::Lycan) Show(TimerGO, true);
        else if (set && cameraMain) {
            mv::Transform& cam = cameraMain->transform();
            cam.SetPosition(cam.position() + (set->transform().position() - cam.position()) * Fraction());
        }
    }
    if (Sound()) Sound()->PlayFxSound(info->sound);
}

// Accepts 0..pictureCount - 2 and answers -1 otherwise. With 4 pictures, 2 stays 2, while 3 gives
// -1 and the caller falls back to picture 0 and stores that.
int ActionManager::PickPicture(int storedIndex, int pictureCount) {
    if (storedIndex < 0 || storedIndex >= pictureCount - 1) return -1;
    return storedIndex;
}

mv::Routine ActionManager::SeerPictures() {
    auto* store = PlayerDataManager::Instance;
    int n = store ? store->GetIDPicture() : 0;
    int picked = PickPicture(n, static_cast<int>(Picture.size()));
    if (picked < 0) {
        picked = 0;
        if (store) store->SetIDPicture(0);
    }
    // With an empty Picture list the fallback 0 is still out of range, so this test is needed.
    if (picked < static_cast<int>(Picture.size())) Show(Picture[picked], true);
    PictureActive = picked;
    if (SeerCamera) SeerCamera->Activate();
    StartCoroutine(zoomCam());
    co_return;
}

mv::Routine ActionManager::zoomCam() {
    co_await mv::Wait(2.2f);
    // Only raises the flag; SeerZoomStep does the zoom from Update.
    zoom = true;
}

void ActionManager::SeerZoomStep() {
    if (!zoom || !SeerCamera) return;
    float& fov = SeerCamera->fieldOfView;
    // Each frame covers a share of the remaining gap, so the view nears 6 ever more slowly. The
    // step therefore counts as done at 6.3 rather than waiting for 6 itself.
    fov = fov + (kSeerFov - fov) * Fraction();
    if (fov > kSeerFovDone) return;
    SeerCamera->Deactivate();
    Show(SeerGO, true);
    // Lowering the flag makes the switch from pictures to set happen once.
    zoom = false;
    for (auto& p : Picture) Show(p, false);
}

void ActionManager::Update() {
    SeerZoomStep();
    // The bar follows health even while the clock is stopped, so mini-games need only write the
    // shared value.
    if (VictimBlood) VictimBlood->fillAmount = health;
    // A paused game (settings, connectivity guard) stops the clock and the end checks.
    if (!countdown || mv::Time::timeScale() == 0.f) return;
    Level* level = LevelRecord();
    if (TimerFill && level && level->TimeAction > 0) TimerFill->fillAmount = timer / level->TimeAction;
    // Judges the timer value before this frame's step. Even when it ends the action, the lines
    // below still run once more.
    EndCheck();
    // A limit of 30 lasts 30 / 0.02 = 1500 frames, which is 25 seconds at 60 frames a second.
    if (timer > 0.f) timer -= kTimerStep;
    SetText(timeText, TimeText(timer));
    // Scale latches the low-time warning so its endless tween starts once; time gained from help
    // later does not undo it.
    if (!Scale && timer <= kLowTime) {
        UpdateTime();
        Scale = true;
    }
}

bool ActionManager::TargetReached() const {
    // Kill picks the direction: set, the bar must be emptied; clear, or without a WitchAttack, it
    // must be filled to 1.
    bool kill = WitchAttack::instance && WitchAttack::instance->Kill;
    return kill ? health <= 0.f : health >= 1.f;
}

void ActionManager::RequestEnd(bool win, bool delayed) {
    // With countdown off, Update no longer reaches EndCheck, so an outcome is requested once even
    // while DelayEnd waits its 2 seconds.
    countdown = false;
    if (delayed) StartCoroutine(DelayEnd(win));
    else EndAction(win);
}

void ActionManager::EndCheck() {
    const bool timeUp = timer <= kTimeUp;
    switch (role_) {
        case Role::Hunter:
            // Only the timeout loss is judged for the Hunter, and only while the timer is on
            // screen.
            if (timeUp && TimerGO && TimerGO->activeSelf()) RequestEnd(false, false);
            break;
        case Role::Bodyguard:
            // Survival wins here: running out of time with any health left is a victory, and an
            // empty bar is a defeat.
            if (health > 0.f && timeUp) RequestEnd(true, true);
            else if (health <= 0.f) RequestEnd(false, true);
            break;
        case Role::Witch:
            // Reaching the target at 0.1 or below counts as a loss. An unreached target is not
            // judged between 0.1 and 0, only once the timer is at or below 0.
            if (TargetReached()) RequestEnd(!timeUp, true);
            // Missed at time out: the countdown stays on and every frame asks again;
            // the first request ends the action and EndAction stops the others.
            else if (timer <= 0.f) StartCoroutine(DelayEnd(false));
            break;
        case Role::Seer:
            // The third click must be counted before time runs out; at 0.1 or below the else
            // branch makes it a loss.
            if (FindItem::intances && FindItem::intances->click == 3 && !timeUp) RequestEnd(true, false);
            else if (timeUp) RequestEnd(false, false);
            break;
        case Role::Lycan:
            if (CardControl::instance && CardControl::instance->Result && !timeUp) RequestEnd(true, false);
            else if (timeUp) RequestEnd(false, false);
            break;
        default:  // the Wolf, and any value outside the table
            // The reverse of the Bodyguard: the bar must be emptied before time runs out.
            if (health <= 0.f && !timeUp) RequestEnd(true, true);
            else if (timeUp) RequestEnd(false, true);
            break;
    }
}

std::string ActionManager::TimeText(float seconds) {
    // Rounded half away from zero, as the number format does; a hair below zero reads 0.
    long whole = std::lround(std::max(0.f, seconds));
    return std::to_string(whole) + "s";
}

void ActionManager::UpdateTime() {
    if (TimerGO) mv::Tweens::Scale(&TimerGO->transform(), 1.2f, 0.5f).SetLoops(-1, mv::LoopType::Restart);
    if (timeText) timeText->color = {1.f, 0.f, 0.f, 1.f};
}

mv::Routine ActionManager::DelayEnd(bool end) {
    co_await mv::Wait(2.f);
    EndAction(end);
}

void ActionManager::EndAction(bool done) {
    // Comes first so that no waiting announcement, bonus or delayed ending can change the panels
    // set below.
    StopAllCoroutines();
    Show(Title, false);
    Show(BloodGO, false);
    Show(TimerGO, false);
    Show(Map, false);
    Show(GetHelpObj, false);
    Show(GetHelp_BodyguardObj, false);
    countdown = false;
    GameManager* gm = GameManager::Instance;
    if (gm) gm->TimePlayAction = static_cast<int>(timer);  // truncated toward zero
    if (const RoleInfo* info = RoleTable::Find(role_)) {
        if (Sound()) Sound()->StopSound(info->sound);
        if (info->hidesSetAtEnd) Show(this->*(info->set), false);
    }
    // flag lets ShowWin run once, so a repeated winning end cannot draw a second clue.
    if (done) {
        if (!flag) ShowWin();
    } else {
        Show(Lose, true);
        if (gm) gm->ResultAction = false;
    }
    if (role_ == Role::Witch && WitchAttack::instance) WitchAttack::instance->play = false;
}

void ActionManager::ShowWin() {
    flag = true;
    Show(Win, true);
    GameManager* gm = GameManager::Instance;
    Level* level = LevelRecord();
    // A record without the culprit's items wins without a clue rather than failing.
    std::string clue;
    if (level && !level->ItemRoler.empty())
        clue = level->ItemRoler[mv::Random::Range(0, static_cast<int>(level->ItemRoler.size()))];
    SetText(TextWin, "This is the " + RoleName(role_) + "'s item");
    if (Item) {
        // The picture shown and the hint stored below must come from the same draw. An empty clue
        // hides the image, but the win still counts.
        Item->sprite = ArtCatalog::Sprite(clue);
        Item->gameObject()->SetActive(!clue.empty());
    }
    if (gm) {
        gm->ItemHint = clue;
        gm->ResultAction = true;
    }
    if (Sound()) Sound()->PlayFxSound(GameSound::Seer);
}

void ActionManager::ClickClose() {
    Show(Win, false);
    Show(Lose, false);
    // The level is requested before this scene is unloaded; the unload then leads to OnDestroy,
    // which restores the camera.
    if (GameManager::Instance) GameManager::Instance->LoadLevel();
    // Always build index 2, whatever ActionSceneIndex says.
    mv::SceneManager::UnloadSceneAsync(2);
    if (Sound()) Sound()->PlaySoundButton();
}

void ActionManager::ClickGetHelp() {
    MevaltAdManager::ShowAdsReward(ForOwner(this, &ActionManager::ShowHelp), "video_help", true);
    // Counts requests for help, not rewards received. ShowHelp multiplies by it, so a count of 2
    // reads "Slow 40 %".
    ++count;
}

void ActionManager::ShowHelp() {
    // The Bodyguard wins by lasting until time runs out, so extra seconds would work against the
    // player; that role gets the shared BonusSpeed flag instead.
    if (role_ == Role::Bodyguard) {
        BonusSpeed = true;
        ShowOwner(Slow, true);
        SetText(Slow, "Slow " + std::to_string(SpeedSlow * count) + " %");
    } else {
        timer += 5.f;
        if (TimerGO) mv::Tweens::Scale(&TimerGO->transform(), 1.2f, 2.f);
        Show(BonusTime, true);
    }
    StartCoroutine(TurnOff());
}

mv::Routine ActionManager::TurnOff() {
    co_await mv::Wait(3.f);
    Show(BonusTime, false);
    if (TimerGO) mv::Tweens::Scale(&TimerGO->transform(), 1.f, 2.f);
}

// The added brain goes first so that it cannot drive the camera again after the saved pose is
// written. If SetUp found no camera, nothing was saved and nothing is written back.
void ActionManager::RestoreCamera() {
    // The main scene's camera goes back to where the lobby left it.
    if (brain_) mv::DestroyImmediate(brain_.get());
    if (!cameraSaved_ || !cameraMain) return;
    cameraMain->transform().SetPosition(savedPosition_);
    cameraMain->transform().SetRotation(savedRotation_);
    cameraMain->fieldOfView = savedFov_;
}

}  // namespace moonvale

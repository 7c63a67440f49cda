/*
 * Runs a level from set-up to accusation. SetUpGame reads the level, dresses the line-up and
 * starts the countdown; from then on TouchPlayer turns taps into a selection, and
 * Suspect_TouchPlayer shows or hides that suspect's evidence and buttons. ID, an index into
 * listSuspect or -1 for none, ties these steps together, and criminal is compared with it to set
 * pick. ClickAccuseBtn copies both into the static accusation, which outlives the scene, so that
 * Endgame can finish the level without a LobbyManager. On map 0 the last entry of listSuspect is
 * the hint giver and is kept out of dressing, evidence and accusation.
 */
#include "game/investigation/LobbyManager.h"

#include <cmath>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CameraController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameManager.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/investigation/Suspect.h"
#include "game/investigation/ThinkOfSuspect.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/PlayerProfile.h"
#include "game/services/MevaltAdManager.h"
#include "game/audio/SoundManager.h"
#include "game/investigation/UITutorial.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "game/util/ArtCatalog.h"
#include "game/util/UIUlti.h"

namespace moonvale {

mv::Ref<LobbyManager> LobbyManager::instance;
Accusation LobbyManager::accusation;

namespace {
IGameLevelManager* Catalogue() { return IGameLevelManager::Instance; }
UITutorial* Tutorial() {
    GameManager* gm = GameManager::Instance;
    return gm && gm->UiController() ? gm->UiController()->uITutorial.get() : nullptr;
}
void PlayButton() {
    if (auto* s = SoundManager::Instance()) s->PlaySoundButton();
}
// These small helpers accept an empty reference and do nothing, so a scene may leave out buttons
// or panels that it doesn't use.
void ShowObject(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
template <class C>
void ShowOf(const mv::Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
// Only ever enables: it neither greys a button out nor makes a hidden one visible.
void Interactable(const mv::Ref<mv::Button>& b) {
    if (b) b->SetInteractable(true);
}
int CountOf(const std::vector<mv::Ref<mv::GameObject>>& list) { return static_cast<int>(list.size()); }
}  // namespace

void LobbyManager::Awake() {
    LevelManager::Awake();
    instance = this;
}

void LobbyManager::Start() {
    // Clears the verdict of the level before, and shares ownership of this level's outcome so that
    // it lives on when the scene is unloaded.
    accusation = Accusation{-1, Pick::Wrong, Outcome()};
    LevelManager::Start();
}

void LobbyManager::OnDestroy() {
    LevelManager::OnDestroy();
    // Clears the pointer only if it is still this object: when the next scene's Awake has already
    // run, instance belongs to the newer manager and must stay.
    if (instance.get() == this) instance.reset();
}

void LobbyManager::SetUpLevelEnvironment() { LevelManager::SetUpLevelEnvironment(); }
void LobbyManager::EndGame(LevelResult levelResult) { LevelManager::EndGame(levelResult); }

// Gives null when there is no catalogue or it has no entry for CurrentLevel, so callers test the
// result. The lookup is repeated on each call and follows CurrentLevel, which ReadLevel must have
// set.
Level* LobbyManager::Record() const {
    Level* level = nullptr;
    if (!Catalogue() || !Catalogue()->TryGetLevelData(CurrentLevel, level)) return nullptr;
    return level;
}

std::string LobbyManager::LiveCameraName() {
    mv::VirtualCamera* live = mv::VirtualCamera::Live();
    return live ? live->gameObject()->name() : "";
}

// ---- Set-up -----------------------------------------------------------------

void LobbyManager::SetUpGame() {
    // GameManager and its GameStateController must exist, as they are used untested; the UI
    // controller and the main camera may be absent.
    GameManager* gm = GameManager::Instance;
    // An expired countdown stops time by setting the scale to 0, so a new level first puts it back
    // to 1.
    mv::Time::SetTimeScale(1.f);
    if (gm->UiController() && gm->UiController()->UiMainLobby) {
        gm->UiController()->UiMainLobby->InitTut();
        StartCoroutine(gm->UiController()->UiMainLobby->EndTut());
    }
    if (gm->UiController()) gm->UiController()->OpenLoading(false);
    ID = -1;
    if (gm->MainCamera()) {
        gm->MainCamera()->CamType = CameraType::Ingame;
        if (gm->Camera()) gm->Camera()->orthographic = false;
    }
    // Has to come before the steps below: they depend on CurrentLevel, mapId_ and listSuspect,
    // which are filled here.
    ReadLevel();
    if (CurrentLevel == 5 && Tutorial()) Tutorial()->StartTut2();
    if (Level* level = Record()) {
        // From level 27 the role-action scene has already redrawn the culprit and
        // its clues (a revive keeps them): only the looks are shuffled here.
        if (CurrentLevel >= Level::kRedrawnFrom) RandomSkin();
        else SetSkin();
        // Set for both ways of dressing, since pick and the choice of thought texts compare
        // indices with it. Without a record the former value stays.
        criminal = level->Roler;
    }
    if (mapId_ == 0) {
        if (ModelHint) ModelHint->SetActive(CurrentLevel > 2);
        for (auto& a : animatorFollowPLayer)
            if (a) a->SetBool("Point", true);
    }
    WireButtons();
    ShowObject(HintInter, false);
    gm->GameStateController()->ChangeState(GameState::IN_GAME);
    IsDragging = false;
    // Dressed once, above: a second outfit pass would fill the thought lists twice
    // and, from the re-drawn levels on, put the record's outfits over the random look.
    timerIsRunning = true;
    // Refreshed at once so the label shows 0:50 before the first frame is counted.
    timeRemaining = kCountdown;
    UpdateTimeText();
}

// If the map lookup fails, mapId_ and buildIndex_ keep their former values; a new object starts
// with map 1, which is treated as a line-up without a hint giver.
void LobbyManager::ReadLevel() {
    CurrentLevel = Catalogue() ? Catalogue()->currentLevel() : 0;
    SceneInGame map;
    if (Catalogue() && Catalogue()->TryGetMapInfoFromLevel(CurrentLevel, map)) {
        mapId_ = map.ID;
        buildIndex_ = map.buildIndex;
    }
    if (spawnSuspect) listSuspect = spawnSuspect->suspectsList;
}

void LobbyManager::WireButtons() {
    // Old listeners are removed first, so running the set-up again doesn't make one click fire
    // twice.
    auto wire = [](const mv::Ref<mv::Button>& b, std::function<void()> fn) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
    };
    wire(AccuseBtn, [this] { ClickAccuseBtn(); });
    for (auto* b : {&ShowADS, &HintBtn, &WatchADSBtn}) wire(*b, [this] { ClickShowADSBtn(); });
    wire(CloseBtn, [this] { ClickCloseBtn(); });
    wire(CloseHintADSBtn, [this] { ClickCloseHintADS(); });
}

// ---- Touch handling ---------------------------------------------------------

bool LobbyManager::TutorialHandShown() const {
    UITutorial* tut = Tutorial();
    return tut && tut->Tut && tut->Tut->activeInHierarchy();
}

bool LobbyManager::isPointerOverUIObject() const { return UIUlti::IsPointerOverUIObject(); }

// Gives null without a camera, over UI or when the ray meets nothing. In the first two cases hit
// is left untouched, so read it only after a non-null result.
mv::GameObject* LobbyManager::GetClickedObject(mv::RaycastHit& hit) const {
    GameManager* gm = GameManager::Instance;
    mv::Camera* cam = gm ? gm->Camera() : nullptr;
    if (!cam || isPointerOverUIObject()) return nullptr;
    if (!mv::Physics::Raycast(cam->ScreenPointToRay(mv::Input::mousePosition()), hit)) return nullptr;
    return hit.gameObject;
}

// Meant to be called once a frame, because CountDownTime takes a whole deltaTime off at each call.
// The steps run in order: countdown, tutorial, picking a suspect, then showing the new selection.
void LobbyManager::TouchPlayer() {
    CountDownTime();
    if (mv::Input::GetMouseButtonDown(0)) {
        IsDragging = true;
        UITutorial* tut = Tutorial();
        if (TutorialHandShown()) Show = true;
        if (Show && tut) {
            // On levels 1 and 2 the tap that dismisses the tutorial hand moves the hint on to the
            // suspects by showing their own Tut markers. Clearing Show keeps later taps from
            // repeating this until the hand is seen again.
            if (CurrentLevel < 3) {
                tut->EndTut();
                for (auto& s : listSuspect) {
                    tut->SetActive(true);
                    if (s) ShowObject(s->Tut, true);
                }
                Show = false;
            } else {
                tut->SetActive(false);
            }
        } else if (tut) {
            tut->SetActive(false);
        }
        // The UI test keeps a press on a button, such as Accuse, from also clearing or changing
        // the selection beneath it.
        if (StartGame && !isPointerOverUIObject()) {
            for (int i = 0; i < static_cast<int>(listSuspect.size()); ++i) {
                mv::RaycastHit hit;
                mv::GameObject* clicked = GetClickedObject(hit);
                Suspect* s = listSuspect[static_cast<size_t>(i)].get();
                if (s && clicked == s->gameObject() && hit.collider != CurrentCollider.get()) {
                    Select(i, hit.collider);
                } else {
                    // Each entry that isn't newly hit clears the display for whatever ID is at
                    // that moment. With suspect 0 selected and 2 tapped, entries 0 and 1 clear
                    // suspect 0, Select sets ID to 2, and entry 3 then clears suspect 2.
                    CurrentCollider.reset();
                    Suspect_TouchPlayer(false);
                    if (s) s->PlayerTouch = false;
                }
            }
        }
    }
    // Has to follow the loop, because entries after the hit one have just hidden the new
    // selection's evidence. Check1 makes this run once for each selection, not every frame.
    if (Check1 && ID >= 0) {
        Suspect_TouchPlayer(true);
        Check1 = false;
        SwellSelected();
        if (Suspect* s = listSuspect[static_cast<size_t>(ID)].get()) ShowObject(s->Tut, false);
    }
    if (ID >= 0 && !Check1 && !End && ID < static_cast<int>(listSuspect.size()))
        if (Suspect* s = listSuspect[static_cast<size_t>(ID)].get()) mv::Tweens::Scale(&s->transform(), 1.f, 0.5f);
}

// The caller must have checked that the suspect at index is not null. Check1 is only raised here;
// the evidence and the swelling follow later in the same TouchPlayer call.
void LobbyManager::Select(int index, mv::Collider* hit) {
    CurrentCollider = hit;
    ID = index;
    listSuspect[static_cast<size_t>(index)]->PlayerTouch = true;
    Check1 = true;
    if (mapId_ == 0) TurnBystanders(listSuspect[static_cast<size_t>(index)]->transform().position());
}

void LobbyManager::SwellSelected() {
    // The vibrator belongs to the sound and haptics layer; the selection swells either way.
    if (Suspect* s = listSuspect[static_cast<size_t>(ID)].get()) mv::Tweens::Scale(&s->transform(), 1.2f, 0.3f);
}

void LobbyManager::TurnBystanders(const glm::vec3& towards) {
    // Upright: each bystander turns about the vertical only, to face the suspect.
    for (auto& a : animatorFollowPLayer) {
        if (!a) continue;
        mv::Transform& t = a->transform();
        t.SetEulerAngles(UIUlti::FaceAboutVertical(t.position(), towards));
    }
}

// ---- Selection effects ------------------------------------------------------

void LobbyManager::Suspect_TouchPlayer(bool touch) {
    // On map 0 the bound is count - 1, which leaves out the hint giver: with five entries, 0 to 3
    // can show evidence and 4 offers the video. Elsewhere all five are suspects. An ID of -1 shows
    // no evidence on either kind of map.
    int count = static_cast<int>(listSuspect.size());
    if (mapId_ == 0) {
        MapZeroSelection(touch, count - 1);
        if (Record() && ID >= 0 && ID < count - 1) Evidence(touch);
        return;
    }
    pick = ID != criminal ? Pick::Wrong : Pick::Right;
    ShowOf(AccuseBtn, touch);
    if (Record() && ID >= 0 && ID < count) Evidence(touch);
}

void LobbyManager::MapZeroSelection(bool touch, int last) {
    if (ID == last) {
        ShowOf(ShowADS, touch);
        ShowOf(AccuseBtn, false);
    } else {
        ShowOf(ShowADS, false);
    }
    pick = ID != criminal ? Pick::Wrong : Pick::Right;
    // Leaves after pick is set but before any suspect is touched: -1 is no valid index, and the
    // hint giver can't be accused.
    if (ID < 0 || ID == last) return;
    Suspect* s = listSuspect[static_cast<size_t>(ID)].get();
    // The first levels teach the rule: the Accuse button appears only for the culprit, and a wrong
    // choice gets an arrow instead. From level 3 on, any suspect may be accused.
    if (CurrentLevel < 3) {
        if (ID == criminal) {
            if (s) ShowObject(s->Arrow1, true);
            ShowOf(AccuseBtn, touch);
        } else {
            ShowOf(AccuseBtn, false);
            if (s) ShowObject(s->Arrow, true);
        }
        if (UITutorial* tut = Tutorial()) tut->SetActive(!touch);
    } else {
        ShowOf(ShowADS, false);
        ShowOf(AccuseBtn, touch);
    }
}

// Needs ID to be a valid index, which Suspect_TouchPlayer checks beforehand. Releasing undoes the
// pose by walking on and lowering the hand; touching stops the walk first, then shows each kind of
// evidence that the level's flags allow.
void LobbyManager::Evidence(bool touch) {
    Level* level = Record();
    Suspect* s = listSuspect[static_cast<size_t>(ID)].get();
    if (!level || !s) return;
    if (!touch) {
        if (level->isMove) s->Move();
        s->SetAnimHand(false);
        return;
    }
    if (level->isMove) s->Stop();
    if (level->isItems) {
        s->SetItemsActive();
        ShowItemCriminal(ID);
    }
    if (level->isThink) {
        s->SetThink();
        ShowThinkCriminal(ID);
    }
    if (level->isLook) LookAtCriminal(ID);
}

// ---- Evidence displays ------------------------------------------------------

namespace {
// Finds whom a character's clue points at. -1 stands for no entry, and callers reject it with
// their range test.
int TargetOf(const Level& level, int id) {
    auto it = level.dictCharacter.find(id);
    return it == level.dictCharacter.end() ? -1 : it->second.target;
}
}  // namespace

void LobbyManager::LookAtCriminal(int id) {
    Level* level = Record();
    int t = level ? TargetOf(*level, id) : -1;
    if (t < 0 || t >= static_cast<int>(listSuspect.size())) return;
    Suspect* s = listSuspect[static_cast<size_t>(id)].get();
    Suspect* target = listSuspect[static_cast<size_t>(t)].get();
    if (!s || !target) return;
    glm::vec3 from = s->transform().position(), to = target->transform().position();
    // Height is dropped so the suspect turns without tilting up or down.
    glm::vec3 look(to.x - from.x, 0.f, to.z - from.z);
    // Two suspects on the same spot give a vector of no length, which has no direction to face;
    // the old rotation is kept then. The limit is on the squared length, so it means a distance of
    // 0.00001.
    if (glm::dot(look, look) > 1e-10f) s->transform().SetRotation(mv::Transform::LookRotation(look));
    s->SetAnimHand(true);
}

void LobbyManager::ShowItemCriminal(int id) {
    Level* level = Record();
    int t = level ? TargetOf(*level, id) : -1;
    Suspect* s = listSuspect[static_cast<size_t>(id)].get();
    if (!s || !s->ThinkItemSprite) return;
    const Suspect* target = t >= 0 && t < static_cast<int>(listSuspect.size()) ? listSuspect[static_cast<size_t>(t)].get()
                                                                               : nullptr;
    // The draw may have been made over another (shorter) list: wrap it, and an
    // empty list shows no picture.
    std::shared_ptr<mv::Sprite> picture;
    if (target && !target->ItemThink.empty()) {
        size_t n = target->ItemThink.size();
        // An item of 7 with a list of 3 gives entry 1, so the index stays inside the list.
        picture = ArtCatalog::Sprite(target->ItemThink[static_cast<size_t>(s->item) % n]);
    }
    s->ThinkItemSprite->sprite = picture;
    s->ThinkItemSprite->SetEnabled(picture != nullptr);
}

void LobbyManager::ShowThinkCriminal(int id) {
    Suspect* s = listSuspect[static_cast<size_t>(id)].get();
    if (!s) return;
    const ThinkOfSuspect& texts = spawnSuspect && spawnSuspect->thinkOfSuspect ? *spawnSuspect->thinkOfSuspect
                                                                               : ThinkOfSuspect::Default();
    // The culprit and the others draw from separate lists with separate indices. An index outside
    // its list leaves the text as it was.
    const auto& list = id == criminal ? texts.CriminalThink : texts.NormalThink;
    int index = id == criminal ? s->currentThinkText : s->currentThinkText1;
    if (index >= 0 && index < static_cast<int>(list.size())) s->SetTextThink(list[static_cast<size_t>(index)]);
}

// ---- Countdown and the video hint --------------------------------------------

void LobbyManager::CountDownTime() {
    // The same level limit decides in UpdateTimeText whether the panel is seen, so change both
    // together.
    if (!timerIsRunning || CurrentLevel < 4) return;
    if (timeRemaining > 0.f) {
        timeRemaining -= mv::Time::deltaTime();
        UpdateTimeText();
        return;
    }
    // Runs again on every call while the time is used up. Whoever closes the panel must therefore
    // also refill timeRemaining, or it would open again on the next call.
    ShowObject(HintInter, true);
    ShowOf(AccuseBtn, false);
    ShowOf(HintBtn, false);
    mv::Time::SetTimeScale(0.f);
}

void LobbyManager::UpdateTimeText() {
    ShowObject(TimePanel, CurrentLevel >= 4);
    if (!TimeText) return;
    // Rounds up, so 49.2 seconds still reads 0:50 and 0:00 appears only at the end. The small
    // subtraction absorbs float error: 3.00005 shows as 3, not 4.
    int secs = static_cast<int>(std::ceil(std::max(0.f, timeRemaining) - 1e-4f));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", secs / 60, secs % 60);
    TimeText->SetText(buf);
}

void LobbyManager::ClickShowADSBtn() {
    // Refilled before the video is asked for, because ShowHint doesn't do it and CountDownTime
    // would otherwise bring the panel straight back.
    timeRemaining = kCountdown;
    ShowObject(HintInter, false);
    PlayButton();
    RewardAdStatus status = MevaltAdManager::ShowAdsReward(ForOwner(this, &LobbyManager::ShowHint), "video_hint", true);
    // No video to show: the level must not stay frozen behind the closed panel.
    if (status == RewardAdStatus::NoInternet || status == RewardAdStatus::NoVideoNoInterstitialReward)
        ResumeAfterHint();
}

// Passed to the ad manager as the reward callback. It restarts time, which the countdown may have
// stopped, and shows one random picture from the level's ItemRoler; if that list is empty the
// image keeps its former sprite.
void LobbyManager::ShowHint() {
    ShowObject(HintInter, false);
    mv::Time::SetTimeScale(1.f);
    ShowObject(ShowHintObj, true);
    Level* level = Record();
    if (HintImg && level && !level->ItemRoler.empty()) {
        int i = mv::Random::Range(0, static_cast<int>(level->ItemRoler.size()));
        HintImg->sprite = ArtCatalog::Sprite(level->ItemRoler[static_cast<size_t>(i)]);
    }
    Interactable(AccuseBtn);
    Interactable(HintBtn);
}

// Shared by the player who declines the video and the one who can't get any. Both receive a full
// 50 seconds again, not the rest of the old time.
void LobbyManager::ResumeAfterHint() {
    timeRemaining = kCountdown;
    ShowObject(HintInter, false);
    mv::Time::SetTimeScale(1.f);
    Interactable(AccuseBtn);
    Interactable(HintBtn);
    UpdateTimeText();
}

void LobbyManager::ClickCloseHintADS() {
    PlayButton();
    MevaltAdManager::ShowInterstitial("inter_on_game");
    ResumeAfterHint();
}

void LobbyManager::ClickCloseBtn() {
    ShowObject(ShowHintObj, false);
    PlayButton();
}

// ---- Accusation and the end of the level ------------------------------------

void LobbyManager::ClickAccuseBtn() {
    if (auto* s = SoundManager::Instance()) s->PlaySoundAccuse();
    // Stored before the scene change is requested, since the verdict reads this static copy and
    // not the manager's own fields.
    accusation.ID = ID;
    accusation.pick = pick;
    GameManager::Instance->LoadScene();
    // Keeps CountDownTime from running out and freezing time while the next scene loads.
    timerIsRunning = false;
    mv::Time::SetTimeScale(1.f);
    End = true;
}

// Static, and it touches only accusation and the global managers, so it can run after the level
// scene has gone. A win also moves the stored picture ID on by one; a loss leaves it.
void LobbyManager::Endgame(LevelResult levelResult) {
    if (UITutorial* tut = Tutorial()) tut->SetActive(false);
    LevelManager::EndGameOn(*accusation.outcome, levelResult);
    GameManager::Instance->ReturnMap();
    if (levelResult == LevelResult::Win)
        if (auto* store = PlayerDataManager::Instance) store->SetIDPicture(store->GetIDPicture() + 1);
}

// ---- Dressing ---------------------------------------------------------------

bool LobbyManager::IsHintGiver(size_t index) const {
    return mapId_ == 0 && !listSuspect.empty() && index + 1 == listSuspect.size();
}

int LobbyManager::ProcessedCount() const {
    int n = static_cast<int>(listSuspect.size());
    // An empty list would give -1 here, so the count is held at 0.
    return mapId_ == 0 ? std::max(0, n - 1) : n;
}

std::span<const std::string> LobbyManager::ThoughtCatalogue(const Suspect& s) const {
    // On map 0 the catalogue's last entry is never thought of.
    const auto& sprites = s.SpriteItem.ItemList;
    // The empty test matters because size() is unsigned: taking 1 from 0 would wrap round to a
    // huge length.
    const size_t n = mapId_ == 0 && !sprites.empty() ? sprites.size() - 1 : sprites.size();
    return {sprites.data(), n};
}

// Called once for each catalogue entry c. Every call puts the same outfit on, so the repeats
// change nothing in the look; what differs is which worn items match c and join the thought list.
void LobbyManager::DressOutfit(Suspect& s, const Outfit& o, const std::string& c) {
    // Every object of a kind appends the matching sprite once: the thought list
    // repeats an item as often as its kind has variants.
    auto wear = [&](std::vector<mv::Ref<mv::GameObject>>& objects, const std::string& worn) {
        for (auto& h : objects) {
            if (!h) continue;
            // An empty name means nothing of this kind is worn: all its objects are hidden and no
            // thought is added.
            if (worn.empty()) {
                h->SetActive(false);
                continue;
            }
            h->SetActive(h->name() == worn);
            if (worn == c) s.ItemThink.push_back(c);
        }
    };
    wear(s.Hat, o.Hat);
    wear(s.Hair, o.Hair);
    wear(s.Glass, o.Glass);
    // Hands are shown or hidden like the rest but add no thought.
    for (auto& h : s.Hand)
        if (h) h->SetActive(!o.Hand.empty() && h->name() == o.Hand);
    s.ChangeEye(o.Eye);
    s.ChangeMouth(o.Mouth);
    s.ChangeSkin(o.Skin);
    if (o.Skin == c) s.ItemThink.push_back(c);
}

void LobbyManager::DrawItem(Suspect& s, int index, bool lossRule) {
    Level* level = Record();
    int t = level ? TargetOf(*level, index) : -1;
    // Moves the target one place down, 3 to 2 for example, while 0 stays so that it doesn't fall
    // off the list. A missing target goes from -1 to -2 and is still rejected below.
    if (lossRule && t != 0) t -= 1;
    const Suspect* target = t >= 0 && t < static_cast<int>(listSuspect.size()) ? listSuspect[static_cast<size_t>(t)].get()
                                                                               : nullptr;
    // Counts what the target's list holds at this moment. Suspects are dressed in order, so a
    // target further on may not be filled yet; that is why ShowItemCriminal wraps the index when
    // it reads it.
    int count = target ? static_cast<int>(target->ItemThink.size()) : 0;
    s.item = mv::Random::Range(0, count);
}

void LobbyManager::SetSkin() {
    Level* level = Record();
    if (!level) return;
    bool lossRule = false;
    // The shifted target applies only off map 0, in the scene with build index 3, and once the
    // player has lost this level at least one time.
    if (mapId_ != 0 && buildIndex_ == 3 && IPlayerProgressManager::Instance)
        lossRule = IPlayerProgressManager::Instance->CurrentProfile().CoutLose(CurrentLevel) >= 1;
    for (int i = 0; i < ProcessedCount(); ++i) {
        Suspect* s = listSuspect[static_cast<size_t>(i)].get();
        if (!s) continue;
        auto it = level->dictCharacter.find(s->ID);
        // A suspect missing from the record gets a default Outfit, so the dressing below still
        // runs for it.
        Outfit o = it == level->dictCharacter.end() ? Outfit{} : it->second.character;
        for (const std::string& c : ThoughtCatalogue(*s)) DressOutfit(*s, o, c);
        DrawItem(*s, i, lossRule);
    }
}

void LobbyManager::RandomSkin() {
    // On other maps the looks and thought lists are left as they are.
    if (mapId_ != 0 && mapId_ != 1) return;
    auto draw = [](const ItemData& d) -> std::string {
        if (d.ItemList.empty()) return "";
        return d.ItemList[static_cast<size_t>(mv::Random::Range(0, static_cast<int>(d.ItemList.size())))];
    };
    for (int i = 0; i < ProcessedCount(); ++i) {
        Suspect* s = listSuspect[static_cast<size_t>(i)].get();
        if (!s) continue;
        for (auto* kind : {&s->Hat, &s->Hair, &s->Glass}) {
            for (int k = 0; k < CountOf(*kind); ++k) {
                int pickIndex = mv::Random::Range(0, CountOf(*kind));
                if ((*kind)[static_cast<size_t>(k)]) (*kind)[static_cast<size_t>(k)]->SetActive(k == pickIndex);
            }
        }
        s->ChangeEye(draw(ItemEye));
        s->ChangeMouth(draw(ItemMouth));
        // Kept in a variable because the thought list below compares it with the catalogue; eyes
        // and mouth are not compared.
        const std::string skin = draw(ItemSkin);
        s->ChangeSkin(skin);
        // The thought list names what this look shows, as the outfit pass's does for an outfit.
        for (const std::string& c : ThoughtCatalogue(*s)) {
            // Reads activeSelf, the object's own flag, so the result doesn't depend on whether a
            // parent is hidden. Only a shown object adds its name, whereas DressOutfit adds one
            // entry for every object of the kind.
            for (auto* kind : {&s->Hat, &s->Hair, &s->Glass})
                for (auto& h : *kind)
                    if (h && h->activeSelf() && h->name() == c) s->ItemThink.push_back(c);
            if (skin == c) s->ItemThink.push_back(c);
        }
        DrawItem(*s, i, false);
    }
}

// Looks around each suspect within radius, on the layers in whatIsSuspect, and sets it walking
// only when its own collider is among the hits and the level has moving suspects. Neighbours found
// in the sphere are ignored.
void LobbyManager::Scan() {
    Level* level = Record();
    for (auto& ref : listSuspect) {
        Suspect* s = ref.get();
        if (!s) continue;
        for (mv::Collider* c : mv::Physics::OverlapSphere(s->transform().position(), radius, whatIsSuspect))
            if (c == s->collider.get() && level && level->isMove) s->Move();
    }
}

}  // namespace moonvale

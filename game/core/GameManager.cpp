/*
 * Drives a level from loading to its result. LoadLevel adds the level's scene on top of the main
 * one and halts the state machine until RegisterLevelManager reports the scene ready; StartLevel
 * then enters the in-game state. LoadScene unloads the level and opens one of two verdict phases,
 * and EndLevel switches to the end state and shows the winning or losing figure. The level's
 * outcome is held separately from its manager, so the result outlives the scene. UI, sound and
 * catalogue may be absent, and the steps that need them are then skipped.
 */
#include "game/core/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraController.h"
#include "game/core/GameFSM.h"
#include "game/core/GamePause.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/LevelManager.h"
#include "game/progress/MevaltDataLevel.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/Profile.h"
#include "game/economy/PopupChestKey.h"
#include "game/roles/ActionManager.h"
#include "game/economy/UiWin.h"
#include "game/services/Analytics.h"
#include "game/shop/SkinModel.h"
#include "game/investigation/LobbyManager.h"
#include "game/audio/SoundManager.h"
#include "game/investigation/UITutorial.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace moonvale {

GameManager* GameManager::Instance = nullptr;

namespace {
SoundManager* Sound() { return SoundManager::Instance(); }
IGameLevelManager* Catalogue() { return IGameLevelManager::Instance; }
// Both UI helpers pass a null controller on as null, so callers need a single check.
UITutorial* Tutorial(UiController* ui) { return ui ? ui->uITutorial.get() : nullptr; }
UiMainLobby* Lobby(UiController* ui) { return ui ? ui->UiMainLobby.get() : nullptr; }
}  // namespace

// Defined here, where GameFSM and Profile are complete types; the header only declares them, and
// unique_ptr needs the full type to delete them.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    Instance = this;
    gameStateController_ = std::make_unique<GameFSM>(this);
    profile_ = std::make_unique<moonvale::Profile>();
    mv::Tweens::SetCapacity(200, 125);
    // The shipped game prints no log (the messages are still kept for the driver).
    mv::Debug::SetLogEnabled(false);
    // Without a store dataLevel_ stays null, and LoadLevel can then get its scene from the
    // catalogue only.
    if (auto* store = moonvale::PlayerDataManager::Instance) {
        dataLevel_ = store->GetDataLevel(*levelConstraint);
        dataLevel_->SetLevelConstraint(levelConstraint);
    }
}

void GameManager::OnDestroy() {
    // A newer manager may have taken over Instance already; that one must stay.
    if (Instance == this) Instance = nullptr;
}

void GameManager::Start() {
    mv::Application::SetTargetFrameRate(60);
    // Remembered for Revive, which reopens this session.
    if (IGameplayManager::Main) cachedSession_ = IGameplayManager::Main->Current();
    if (uiController) uiController->Init();
    SetShown(Model, false);
    if (uiController) uiController->OpenLoading(false);
    if (mainCamera) mainCamera->CamType = CameraType::Start;
    PickCosmetics();
    // A win left unpaid when the last run ended on the win screen.
    UiWin::PayPendingWinReward();
}

// Needs a live PlayerDataManager, since PickCosmetic reads and writes the unlocks there. An id of
// -1, or an id with no picture, ends in the default.
void GameManager::PickCosmetics() {
    const auto& pictures = DataTextureSkin;
    auto icon = [&](TypeEquipment kind, int id, const std::shared_ptr<mv::Sprite>& fallback) {
        auto s = id >= 0 ? pictures.GetIcon(kind, id) : nullptr;
        return s ? s : fallback;
    };
    Circle = icon(TypeEquipment::Circle, PickCosmetic(TypeEquipment::Circle, countCircle), DefaultCircle);
    int skin = PickCosmetic(TypeEquipment::Skin, countSkin);
    // The id is checked against the texture count before it is used as an index. With only the
    // starter unlocked it is -1, so the default skin's picture is used.
    Skin = skin >= 0 && skin < pictures.SkinTextureCount() ? pictures.GetSkin(skin)
                                                           : moonvale::DataTextureSkin::PictureOf(DefaultSkin.get());
    Eye = icon(TypeEquipment::Eye, PickCosmetic(TypeEquipment::Eye, countEye), DefaultEye);
    Mouth = icon(TypeEquipment::Mouth, PickCosmetic(TypeEquipment::Mouth, countMouth), DefaultMouth);
}

// Recounts the unlocked items of one kind from the shop list. With one of three unlocked, count is
// 1, id 0 is unlocked again and -1 is returned; with two unlocked, the stored equipped id is
// returned.
int GameManager::PickCosmetic(TypeEquipment kind, int& count) {
    auto* store = moonvale::PlayerDataManager::Instance;
    count = 0;
    if (auto it = dataShop.dataShop.find(kind); it != dataShop.dataShop.end())
        for (const auto& item : it->second)
            if (store->GetUnlockSkin(kind, item.idPlayer)) ++count;
    if (count > 1) return store->GetIdEquipSkin(kind);
    store->SetUnlockSkin(kind, 0);
    return -1;
}

void GameManager::Update() {
    // The machine stands still while a level scene loads, in all three frame hooks. The gift's
    // cool-down lies outside the check and goes on during loading.
    if (!isLevelLoading_) gameStateController_->Update();
    UiMainLobby::CoolDownGift();
}

void GameManager::FixedUpdate() {
    if (!isLevelLoading_) gameStateController_->FixedUpdate();
}

void GameManager::LateUpdate() {
    if (!isLevelLoading_) gameStateController_->LateUpdate();
}

int GameManager::CurrentLevel() const { return Catalogue() ? Catalogue()->currentLevel() : 0; }

const ILevelInfo* GameManager::DataLevel() const { return dataLevel_; }

moonvale::PlayerDataManager* GameManager::PlayerDataManager() const { return moonvale::PlayerDataManager::Instance; }

// The outcome is shared, so it stays readable after the level manager is destroyed. Passing null
// drops both, and CurrentResult then answers NotDecided.
void GameManager::SetLevelManager(moonvale::LevelManager* lm) {
    currentLevelManager = lm;
    levelOutcome_ = lm ? lm->Outcome() : nullptr;
}

LevelResult GameManager::CurrentResult() const {
    return levelOutcome_ ? levelOutcome_->result : LevelResult::NotDecided;
}

void GameManager::SetShown(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void GameManager::RandomSkybox() {
    // With no skies to choose from the current one stays; an index drawn from an empty list would
    // be out of range.
    if (SkyboxDay.empty()) return;
    skybox = SkyboxDay[mv::Random::Range(0, static_cast<int>(SkyboxDay.size()))];
    mv::RenderSettings::skybox = skybox;  // the drawn sky is the one picked
}

// Adds the action scene on top of this one and hides the main scene's light and figures. Unlike
// LoadLevel it leaves isLevelLoading_ alone, so the state machine keeps running.
void GameManager::LoadActiveScene() {
    if (Sound()) Sound()->StopSound(GameSound::Lobby);
    mv::SceneManager::LoadSceneAsync(ActionSceneIndex, mv::LoadSceneMode::Additive);
    SetShown(Light, false);
    SetShown(Model, false);
    SetShown(ModelWin, false);
    SetShown(ModelLose, false);
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ShowLevel(true);
}

void GameManager::LoadLevel() {
    if (uiController) uiController->OpenLoading(true);
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ShowLevel(true);
    if (UiMainLobby* lobby = Lobby(uiController.get())) {
        lobby->ShowLevelTitle(true);
        // The lobby's village stands where the level's square is: shown, it would
        // be drawn into the level and cut holes in the level's navigation mesh.
        SetShown(lobby->LobbyStage, false);
    }
    SetShown(Light, false);
    RandomSkybox();
    if (Sound()) Sound()->PlayFxSound(GameSound::Lobby);
    SceneInGame map;
    // Stays -1 when neither source knows the level, which fails the range check below and leads
    // back to the lobby.
    int buildIndex = -1;
    // The catalogue is asked first; the stored level data is used only when it has no entry for
    // this level.
    if (Catalogue() && Catalogue()->TryGetMapInfoFromLevel(CurrentLevel(), map)) buildIndex = map.buildIndex;
    else if (dataLevel_) buildIndex = dataLevel_->GetBuildIndex();
    int ownIndex = gameObject()->scene() ? gameObject()->scene()->buildIndex() : 1;
    // Only scenes after this object's own one count as levels. With own index 1 and 10 scenes in
    // the build, 2 to 9 are accepted, while 1 would load the main scene a second time.
    if (buildIndex > ownIndex && buildIndex < mv::SceneManager::sceneCountInBuildSettings()) {
        // Stays set until RegisterLevelManager clears it, so a level scene has to register its
        // manager for the state machine to run again.
        isLevelLoading_ = true;
        mv::SceneManager::LoadSceneAsync(buildIndex, mv::LoadSceneMode::Additive);
        return;
    }
    mv::Debug::LogError("No valid scene is found! \nFailed build index: " + std::to_string(buildIndex));
    gameStateController_->ChangeState(GameState::LOBBY);
}

// Completes what LoadLevel began. The manager is stored before the state changes, so code run by
// the change can already reach it, and the frame hooks resume with the lobby state set.
void GameManager::RegisterLevelManager(moonvale::LevelManager* levelManager) {
    if (uiController) uiController->OpenLoading(false);
    SetLevelManager(levelManager);
    gameStateController_->ChangeState(GameState::LOBBY);
    isLevelLoading_ = false;
}

VerdictPhase GameManager::ChooseVerdictPhase(int level) {
    if (level == 1) return VerdictPhase::XRay;
    if (level == 2) return VerdictPhase::RoundAsk;
    // The upper bound is exclusive: the draw is 0, 1 or 2, and only 1 gives the X-ray.
    return mv::Random::Range(0, 3) == 1 ? VerdictPhase::XRay : VerdictPhase::RoundAsk;
}

// Moves from the played level to the verdict: restores the main scene's light and figure, dresses
// the figure as the accused, unloads the level scene and opens the chosen phase.
void GameManager::LoadScene() {
    if (Sound()) Sound()->PlayFxSound(GameSound::RoundAskBGM);
    if (mainCamera) mainCamera->CamType = CameraType::Lobby;
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ShowLevelTitle(false);
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ShowLevel(true);
    RandomSkybox();
    SetShown(Light, true);
    SetShown(Model, true);
    modelSkinId = LobbyManager::accusation.ID;
    if (SkinModel::skinModel) SkinModel::skinModel->SetSkin(modelSkinId);
    SceneInGame map;
    if (Catalogue() && Catalogue()->TryGetMapInfoFromLevel(CurrentLevel(), map))
        mv::SceneManager::UnloadSceneAsync(map.buildIndex);
    Level* level = nullptr;
    // Without level data there is no role to ask about, so no phase is opened. The pointer is read
    // only after the look-up has succeeded.
    if (!Catalogue() || !Catalogue()->TryGetLevelData(CurrentLevel(), level)) return;
    // Drawn once and kept, because from level 3 on a second call could answer differently, and the
    // hint, the figure's place and the opened screen must agree.
    bool xRay = ChooseVerdictPhase(CurrentLevel()) == VerdictPhase::XRay;
    std::string role = RoleName(level->Role);
    if (UITutorial* tut = Tutorial(uiController.get()))
        tut->StartText((xRay ? "Move the glass to find items of the " : "Choose right answer to find out the ") + role);
    if (Model) {
        const glm::vec3 at = xRay ? glm::vec3(17.5625f, -634.5842f, 0.f) : glm::vec3(7.5f, -650.f, 0.f);
        // A figure shown in the UI is placed by its rectangle, a 3D one by its transform.
        if (auto* rect = Model->GetComponent<mv::RectTransform>()) rect->anchoredPosition = glm::vec2(at);
        else Model->transform().SetLocalPosition(at);
        Model->transform().SetLocalScale(glm::vec3(xRay ? 210.f : 200.f));
    }
    if (!uiController) return;
    if (xRay) uiController->OpenX_Ray();
    else uiController->OpenRoundAsk();
}

// Returns at once; EndLevel runs later from the coroutine.
void GameManager::DelayedEndgame(LevelResult result, float delayTime) { StartCoroutine(EndAfter(result, delayTime)); }

mv::Routine GameManager::EndAfter(LevelResult result, float delayTime) {
    // With no delay the level still ends on the next frame, not in this one.
    if (delayTime > 0.f) co_await mv::Wait(delayTime);
    else co_await mv::NextFrame();
    EndLevel(result);
}

// Both result figures are hidden before the state changes and one is shown after it, so a figure
// from an earlier result cannot remain beside the new one. Any result other than Win, NotDecided
// included, shows the losing figure.
void GameManager::EndLevel(LevelResult result) {
    SetShown(Model, false);
    if (UITutorial* tut = Tutorial(uiController.get())) tut->EndText();
    if (Sound()) Sound()->StopSound(GameSound::RoundAskBGM);
    RandomSkybox();
    SetShown(ModelWin, false);
    SetShown(ModelLose, false);
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ShowLevel(false);
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ShowAniHide();
    gameStateController_->ChangeState(GameState::END_GAME);
    SetShown(result == LevelResult::Win ? ModelWin : ModelLose, true);
}

// Clears the figures and brings back the main lobby; the level number is not changed here.
void GameManager::IncreaseLevel() {
    SetShown(Model, false);
    SetShown(ModelWin, false);
    SetShown(ModelLose, false);
    if (UiMainLobby* lobby = Lobby(uiController.get())) lobby->ActiveMainLobby();
    PopupChestKey::OfferInLobby();
}

// Undoes the end screen and makes the level undecided again, through its manager while that
// exists, otherwise directly on the outcome kept here. The session reopened is the one remembered
// in Start.
void GameManager::Revive() {
    if (uiController) uiController->OpenLoading(false);
    SetShown(ModelWin, false);
    SetShown(ModelLose, false);
    if (currentLevelManager) currentLevelManager->ResetLevelState();
    else if (levelOutcome_) levelOutcome_->result = LevelResult::NotDecided;  // its scene is already gone
    if (IGameplayManager::Main) IGameplayManager::Main->OpenSession(cachedSession_);
}

// Through the shared pause holds: resuming here neither unpauses another screen's
// pause nor restarts a countdown that was not running.
void GameManager::Pause() {
    // This object is the key of the hold, so pausing twice still takes one Resume, though the
    // event fires on both calls.
    GamePause::Hold(this);
    GamePaused.Invoke();
}

// GameResumed fires even when another holder keeps time stopped, so listeners cannot take it to
// mean that time is running.
void GameManager::Resume() {
    GamePause::Release(this);
    GameResumed.Invoke();
}

void GameManager::ReturnMap() {
    if (mainCamera1) mainCamera1->SetEnabled(true);
}

// Needs Awake to have run, as that creates the state machine.
void GameManager::StartLevel() {
    Analytics::LogTapToPlay();
    gameStateController_->ChangeState(GameState::IN_GAME);
}

}  // namespace moonvale

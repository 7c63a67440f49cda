// The main scene: lobby, game controller, catalogue, profile, camera rig, UI.
#include "content/scenes/Scenes.h"
#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "content/shop/LobbyWalkers.h"
#include "content/shop/ShopArt.h"
#include "content/shop/ShopScreen.h"
#include "content/economy/RewardArt.h"
#include "content/economy/RewardScreens.h"
#include "game/economy/LuckyWheel.h"
#include "game/economy/PopupChestKey.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderSettings.h"
#include "game/core/CameraController.h"
#include "game/core/CameraManager.h"
#include "game/core/ContentPaths.h"
#include "game/audio/VibrationController.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabStorage.h"
#include "game/progress/GameLevelManager.h"
#include "game/progress/GamePlayManager.h"
#include "game/progress/LevelCatalogueFile.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/PlayerManager.h"
#include "game/services/NotificationManager.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/shop/ShopCharacter.h"
#include "content/art/ArtLibrary.h"
#include "content/art/UiArt.h"
#include "content/ui/LobbyStage.h"
#include "game/shop/ModelLobby.h"
#include "content/ui/Screens.h"
#include "game/investigation/UITutorial.h"
#include "game/ui/UiController.h"
#include "game/ui/MapUI.h"
#include "game/ui/PopupGDPR.h"
#include "game/ui/UISetting.h"
#include "game/ui/UiMainLobby.h"
#include "content/screens/EndScreens.h"
#include "content/screens/UiFigure.h"
#include "content/screens/VerdictScreens.h"
#include "game/economy/PopupRewardEndGame.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/investigation/RoundAskUI.h"
#include "game/investigation/X_Ray.h"

namespace moonvale {
namespace {

// The new object hangs under parent, so it moves and switches on or off together with it.
mv::GameObject* Child(mv::GameObject* parent, const char* name) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
}

// The position is set on the rig and the camera hangs below it, so moving the rig carries the
// camera and both helper objects along. The caller gets the controller and reaches the camera
// through its field.
CameraController* BuildCameraRig() {
    mv::GameObject* rig = mv::GameObject::Create("CameraRig");
    rig->transform().SetPosition({0.f, 6.f, -10.f});
    mv::GameObject* camObj = Child(rig, "Main Camera");
    camObj->SetTag("MainCamera");
    auto* controller = rig->AddComponent<CameraController>();
    controller->camera = camObj->AddComponent<mv::Camera>();
    auto* manager = rig->AddComponent<CameraManager>();
    manager->CameraAround = Child(rig, "CameraAround");
    manager->CameraRun = Child(rig, "CameraRun");
    // Both helper objects start switched off, so neither has a say in the view until something
    // activates it.
    manager->CameraAround->SetActive(false);
    manager->CameraRun->SetActive(false);
    return controller;
}

// The verdict and end-of-level screens, with the figures they show.
void BuildVerdictAndEndScreens(mv::Transform* screens, GameManager& gm, UiController& ui) {
    // The ui fields are filled from the builders' return values, while the winner's and loser's
    // figures are looked up by path afterwards. UiWin and UiLose therefore have to be built under
    // the same parent before the two Find calls.
    ui.x_RayUI = BuildX_RayScreen(screens);
    ui.roundAskUI = BuildRoundAskScreen(screens);
    ui.UiWin = BuildUiWinScreen(screens);
    ui.UiLose = BuildUiLoseScreen(screens);
    ui.PopupRewardEndGame = BuildRewardPopup(screens);
    gm.Model = BuildAccusedFigure(screens, {0.f, 0.f}, 200.f);
    // This figure sits directly under the canvas and not inside a screen, so no screen hides it;
    // it has to be switched off by itself.
    gm.Model->SetActive(false);
    // The result of Find is used at once, so the screens must contain children with exactly these
    // names. Renaming one in its builder means changing the path here too.
    gm.ModelWin = screens->Find("UiWin/ModelWin")->gameObject();
    gm.ModelLose = screens->Find("UiLose/ModelLose")->gameObject();
}

void FillCurrencyIcons(PlayerDataManager& store) {
    // This replaces the whole DataTexture, so the fallbacks below must come after it. They fill a
    // slot only when it is still empty, and ListIconSprKey must already hold at least two entries
    // because index 1 is read.
    store.DataTexture = ShopArt::MakeDataTexture();
    // The empty key slot is drawn with the screens' art.
    if (!store.DataTexture.ListIconSprKey[1]) store.DataTexture.ListIconSprKey[1] = UiArt::Sprite("KeyEmpty");
    if (!store.DataTexture.IconCoinLuckyWheel) store.DataTexture.IconCoinLuckyWheel = RewardArt::Sprite("CoinHeap");
}

// The catalogue's levels in order: the map has a stone for each.
std::vector<int> LevelIds() {
    std::vector<int> ids;
    mv::GameObject* catalogue = mv::GameObject::Find("GameLevelManager");
    // The catalogue is found by its object name, so that name has to match the one used in
    // BuildMainScene. If the object or its component is missing, the list stays empty.
    if (auto* levels = catalogue ? catalogue->GetComponent<GameLevelManager>() : nullptr)
        for (const auto& [id, level] : levels->listLevel) ids.push_back(id);
    return ids;
}

// The screens canvas (lobby, captions, the other screens), then the overlays above it.
void BuildScreens(GameManager& gm) {
    // The canvases differ in their order constants, which decide what covers what: the tutorial,
    // the top bar and the loading screen each get a canvas of their own and so can be layered
    // apart from the screens.
    mv::Transform* screens = screens::MakeCanvas("Canvas", screens::kScreensOrder);
    auto* ui = mv::GameObject::Create("UiController")->AddComponent<UiController>();
    ui->transform().SetParent(screens, false);
    ui->UiMainLobby = screens::BuildLobby(screens);
    // The shop gets the address of the controller's own dataShop, so the shop data should be
    // loaded before this and the controller must outlive any use of that pointer.
    ui->ShopCharacter = ShopScreen::Build(screens, &gm.dataShop);
    BuildVerdictAndEndScreens(screens, gm, *ui);
    ui->uISetting = screens::BuildSettings(screens);
    ui->luckyWheel = screens::BuildLuckyWheel(screens);
    // The wheel button goes onto the lobby and is given the controller, so both the lobby and the
    // wheel are built first.
    screens::BuildWheelButton(*ui->UiMainLobby, *ui);
    ui->popupChestKey = screens::BuildChestPopup(screens);
    ui->mapUI = screens::BuildMap(screens, LevelIds());
    ui->popupGDPR = screens::BuildConsent(screens);
    screens::BuildCaptions(screens, *ui->UiMainLobby);
    ui->uITutorial = screens::BuildTutorial(screens::MakeCanvas("TutorialCanvas", screens::kTutorialOrder));
    screens::BuildTopBar(screens::MakeCanvas("TopCanvas", screens::kTopOrder));
    ui->Loading = screens::BuildLoading(screens::MakeCanvas("LoadingCanvas", screens::kLoadingOrder));
    // The field is set last, when the screens are in place. Until then gm.uiController does not
    // lead to this object.
    gm.uiController = ui;
}

}  // namespace

// The steps form a chain: store, catalogue, controller with its shop data and camera, screens, and
// last the lobby stage, which is written into the screens' fields. Moving one up breaks what it
// reads. If BuildScreens ran before the catalogue existed, for example, LevelIds would return an
// empty list and the map would get no levels.
void BuildMainScene(mv::Scene& scene) {
    // The store first: the controller reads the progression record when created,
    // and the profile manager needs the controller's default level.
    auto* store = mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    FillCurrencyIcons(*store);
    store->DataLuckyWheel = DataLuckyWheel::Load(ContentPaths::DataFile("wheel.json"));
    mv::GameObject* catalogue = mv::GameObject::Create("GameLevelManager");
    auto* levels = catalogue->AddComponent<GameLevelManager>();
    // Read now (not at its creation) so the controller gets its default level here.
    levels->dataLevel = LevelCatalogueFile::LoadLevels();
    levels->scenes = LevelCatalogueFile::LoadScenes();
    // The index is built once both lists are in place and before anything looks a level up, such
    // as TryGetLevelData below or LevelIds during BuildScreens.
    levels->BuildIndex();
    mv::GameObject* gmObj = mv::GameObject::Create("GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    gm->vibrationController = gmObj->AddComponent<VibrationController>();
    gm->levelConstraint->startIndexes = {3};
    gm->ActionSceneIndex = 2;
    gm->dataShop = DataShop::Load(ContentPaths::DataFile("shop.json"));
    ShopArt::Configure(*gm);
    gm->mainCamera = BuildCameraRig();
    // A plain pointer to the camera that the rig's object owns; it is valid only as long as that
    // object lives.
    gm->mainCamera1 = gm->mainCamera->camera.get();
    gm->cameraBrain = gm->mainCamera1->gameObject()->AddComponent<mv::CameraBrain>();
    // Three night skies, navy at the top to plum at the horizon.
    gm->SkyboxDay = {mv::RenderSettings::GradientSky({0.06f, 0.08f, 0.24f, 1.f}, {0.36f, 0.2f, 0.38f, 1.f}),
                     mv::RenderSettings::GradientSky({0.05f, 0.06f, 0.2f, 1.f}, {0.3f, 0.18f, 0.36f, 1.f}),
                     mv::RenderSettings::GradientSky({0.08f, 0.1f, 0.28f, 1.f}, {0.42f, 0.24f, 0.42f, 1.f})};
    gm->Light = mv::GameObject::Create("Directional Light");
    Level* first = nullptr;
    // When the catalogue has no level 1, LevelDefault is left as it was and not overwritten with
    // null.
    if (levels->TryGetLevelData(1, first)) gm->LevelDefault = first;
    mv::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    mv::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    mv::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    BuildConnectivityGuard();
    mv::GameObject* storage = mv::GameObject::Create("PrefabStorage");
    storage->AddComponent<PrefabStorage>()->fxWinPrefab = Child(storage, "fxWin");
    BuildScreens(*gm);
    LobbyStageParts stage = LobbyStage::Build(scene);
    // This goes through gm->uiController and its lobby, both set by BuildScreens, so the stage can
    // only be hooked up after the screens.
    gm->uiController->UiMainLobby->LobbyStage = stage.root;
    gm->uiController->UiMainLobby->modelLobby = stage.model;
    // The villagers who stroll about the green; the lobby sends them off again when it opens.
    for (ModelLobby_mini* extra : LobbyWalkers::Populate(*stage.root, gm->DataTextureSkin))
        gm->uiController->UiMainLobby->models.push_back(extra);
}

}  // namespace moonvale

#pragma once
// The game controller: owns the game-state machine, loads the scenes that make
// up a level, opens the verdict phase and ends the level.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/core/Event.h"
#include "game/core/GameState.h"
#include "game/progress/IGameplayManager.h"
#include "game/progress/Level.h"
#include "game/progress/LevelConstraint.h"
#include "game/progress/TypeEquipment.h"
#include "game/shop/DataShop.h"
#include "game/shop/DataTextureSkin.h"

namespace moonvale {

class CameraController;
class GameFSM;
class ILevelInfo;
class LevelManager;
struct LevelOutcome;
class MevaltDataLevel;
class PlayerDataManager;
class Profile;
class UiController;
class VibrationController;

// Which verdict phase a level opens.
enum class VerdictPhase { RoundAsk, XRay };

class GameManager : public mv::Component {
public:
    static GameManager* Instance;

    // References (scene data).
    std::shared_ptr<moonvale::LevelConstraint> levelConstraint = std::make_shared<moonvale::LevelConstraint>();
    mv::Ref<moonvale::UiController> uiController;
    mv::Ref<moonvale::CameraController> mainCamera;
    mv::Ref<mv::Camera> mainCamera1;
    mv::Ref<mv::CameraBrain> cameraBrain;  // the rendering camera's virtual-camera brain
    mv::Ref<mv::GameObject> Light;
    mv::Ref<moonvale::VibrationController> vibrationController;
    moonvale::DataShop dataShop;
    moonvale::DataTextureSkin DataTextureSkin;
    const moonvale::Level* LevelDefault = nullptr;
    int ActionSceneIndex = 2;

    mv::Ref<mv::GameObject> Model, ModelWin, ModelLose;
    std::vector<std::shared_ptr<mv::Material>> SkyboxDay;
    std::shared_ptr<mv::Material> skybox;  // the render skybox of the main scene

    // The player's displayed cosmetics (the skin a texture, the rest sprites) and
    // their defaults; null shows the default (or, for hat, hair and glasses, nothing).
    std::shared_ptr<mv::Texture> Skin;
    std::shared_ptr<mv::Sprite> Eye, Mouth, Circle, Hat, Hair, Glass;
    std::shared_ptr<mv::Sprite> DefaultSkin, DefaultEye, DefaultMouth, DefaultCircle;
    std::string ItemHint;
    int modelSkinId = -1;  // the suspect the displayed model is dressed as

    // Shared with the role-action scene.
    int TimePlayAction = 0;
    bool ResultAction = false, WitchAction = false;

    mv::Event<> GamePaused, GameResumed;
    int countCircle = 0, countSkin = 0, countEye = 0, countMouth = 0;

    GameManager();
    ~GameManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    int CurrentLevel() const;
    const ILevelInfo* DataLevel() const;
    moonvale::GameFSM* GameStateController() const { return gameStateController_.get(); }
    moonvale::LevelManager* LevelManager() const { return currentLevelManager.get(); }
    void SetLevelManager(moonvale::LevelManager* lm);
    moonvale::Profile* Profile() const { return profile_.get(); }
    moonvale::UiController* UiController() const { return uiController.get(); }
    moonvale::CameraController* MainCamera() const { return mainCamera.get(); }
    mv::Camera* Camera() const { return mainCamera1.get(); }
    moonvale::VibrationController* VibrationController() const { return vibrationController.get(); }
    moonvale::PlayerDataManager* PlayerDataManager() const;
    bool IsLevelLoading() const { return isLevelLoading_; }
    GameplaySession CachedSession() const { return cachedSession_; }
    // The result of the running level, readable after its scene is unloaded.
    LevelResult CurrentResult() const;

    void LoadActiveScene();
    void LoadLevel();
    void RegisterLevelManager(moonvale::LevelManager* levelManager);
    void LoadScene();
    void DelayedEndgame(LevelResult result, float delayTime);
    void EndLevel(LevelResult result);
    void IncreaseLevel();
    void Revive();
    void Pause();
    void Resume();
    void ReturnMap();
    void StartLevel();

    // Level 1 the X-ray search, level 2 the interrogation, later 2 in 3 the interrogation.
    static VerdictPhase ChooseVerdictPhase(int level);

private:
    void PickCosmetics();
    // The equipped id of a kind when more than its starter is unlocked, else -1
    // (and the starter is unlocked and equipped).
    int PickCosmetic(TypeEquipment kind, int& count);
    void RandomSkybox();
    static void SetShown(const mv::Ref<mv::GameObject>& go, bool shown);
    mv::Routine EndAfter(LevelResult result, float delayTime);

    mv::Ref<moonvale::LevelManager> currentLevelManager;
    std::shared_ptr<LevelOutcome> levelOutcome_;
    moonvale::MevaltDataLevel* dataLevel_ = nullptr;
    std::unique_ptr<moonvale::GameFSM> gameStateController_;
    std::unique_ptr<moonvale::Profile> profile_;
    bool isLevelLoading_ = false;
    GameplaySession cachedSession_;
};

}  // namespace moonvale

#pragma once
// The level scene's line-up controller: sets the level up, handles taps on the
// suspects, shows their evidence, runs the countdown and the video hint, and
// hands the accused suspect to the verdict.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/investigation/Pick.h"
#include "game/progress/Level.h"
#include "game/progress/LevelManager.h"

namespace mv {
class Animator;
class Button;
class Collider;
class GameObject;
class Image;
class Text;
struct RaycastHit;
}  // namespace mv

namespace moonvale {

class SpawnSuspect;
class Suspect;

// The accusation, readable after the level scene is unloaded until the verdict.
struct Accusation {
    int ID = -1;
    Pick pick = Pick::Wrong;
    std::shared_ptr<LevelOutcome> outcome = std::make_shared<LevelOutcome>();
};

class LobbyManager : public LevelManager {
public:
    static constexpr float kCountdown = 50.f;
    static mv::Ref<LobbyManager> instance;
    static Accusation accusation;

    // Scene data.
    mv::Ref<moonvale::SpawnSuspect> spawnSuspect;
    mv::Ref<mv::Button> AccuseBtn;
    mv::Ref<Suspect> ModelHint;
    mv::Ref<mv::GameObject> ShowHintObj;
    mv::Ref<mv::Image> HintImg;
    mv::Ref<mv::Button> ShowADS, CloseBtn;
    mv::Ref<mv::GameObject> HintInter;
    mv::Ref<mv::Button> CloseHintADSBtn, WatchADSBtn, HintBtn;
    mv::Ref<mv::Text> TimeText;
    mv::Ref<mv::GameObject> TimePanel;  // the countdown's pill, shown from level 4
    std::vector<mv::Ref<mv::Animator>> animatorFollowPLayer;
    ItemData ItemMouth, ItemSkin, ItemEye;
    float radius = 2.f;
    int whatIsSuspect = ~0;

    // State.
    Pick pick = Pick::Wrong;
    int CurrentLevel = 0;
    int criminal = 0;
    bool IsDragging = false;
    std::vector<mv::Ref<Suspect>> listSuspect;
    float timeRemaining = kCountdown;
    bool timerIsRunning = false;
    int ID = -1;
    bool Show = false;
    bool End = false;
    mv::Ref<mv::Collider> CurrentCollider;
    bool StartGame = false;
    bool Check = false;
    bool Check1 = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetUpLevelEnvironment() override;
    void StartLevel() override {}
    void EndGame(LevelResult levelResult) override;

    void SetUpGame();
    // The current level, its map entry and the spawner's line-up (step 6 of the set-up).
    void ReadLevel();
    void TouchPlayer();
    void Suspect_TouchPlayer(bool touch);
    mv::GameObject* GetClickedObject(mv::RaycastHit& hit) const;
    bool isPointerOverUIObject() const;
    void LookAtCriminal(int id);
    void ShowItemCriminal(int id);
    void ShowThinkCriminal(int id);
    void CountDownTime();
    void ClickAccuseBtn();
    void ClickShowADSBtn();
    void ClickCloseBtn();
    void ClickCloseHintADS();
    void ShowHint();
    void SetSkin();
    void RandomSkin();
    void Scan();
    moonvale::SpawnSuspect* SpawnSuspect() const { return spawnSuspect.get(); }
    // The verdict's end of level; works after this scene is gone.
    static void Endgame(LevelResult levelResult);

    // The level's map entry ID (0: walk-around with the hint giver; else side-step).
    int MapId() const { return mapId_; }
    // Whether listSuspect[index] is the walk-around map's hint giver (no suspect).
    bool IsHintGiver(size_t index) const;
    Level* Record() const;
    // The virtual camera that frames the scene now, or empty.
    static std::string LiveCameraName();

private:
    void Select(int index, mv::Collider* hit);
    void SwellSelected();
    void TurnBystanders(const glm::vec3& towards);
    void MapZeroSelection(bool touch, int last);
    void Evidence(bool touch);
    void ResumeAfterHint();
    void WireButtons();
    void DressOutfit(Suspect& s, const Outfit& o, const std::string& sprite);
    // The entries of s's item catalogue its thoughts may name.
    std::span<const std::string> ThoughtCatalogue(const Suspect& s) const;
    void DrawItem(Suspect& s, int index, bool lossRule);
    int ProcessedCount() const;
    bool TutorialHandShown() const;
    void UpdateTimeText();

    int mapId_ = 1;
    int buildIndex_ = 0;
};

}  // namespace moonvale

#pragma once
// The role-action scene's controller: announces tonight's role, points the
// cameras at its set, switches the role's mini-game on, runs the countdown and
// the victim's health bar, judges the end for the roles it judges, shows the
// result panel and on close hands over to the level's own scene. The mini-games
// reach its shared state through the static `manager`.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/progress/Level.h"
#include "game/progress/Role.h"

namespace mv {
class Button;
class Camera;
class CameraBrain;
class Image;
class Text;
class VirtualCamera;
}  // namespace mv

namespace moonvale {

class ActionManager : public mv::Component {
public:
    static ActionManager* manager;

    // Cameras.
    mv::Ref<mv::Camera> cameraMain;
    mv::Ref<mv::VirtualCamera> ActionCamera, ActionCameraWolf, WolfCamera, WitchCamera, BodyguardCamera, HunterCamera,
        SeerCamera;
    // Role sets (inactive until their role starts).
    mv::Ref<mv::GameObject> ActionObj, Wolf, Witch, Bodyguard, Hunter, SeerGO, Lycan;
    ItemData itemRole;  // one icon per role, named like the role
    ItemData itemData;  // carried, not read
    // HUD.
    mv::Ref<mv::GameObject> Title;
    mv::Ref<mv::Text> TitleText;
    mv::Ref<mv::GameObject> BloodGO;
    mv::Ref<mv::Image> VictimBlood;
    mv::Ref<mv::GameObject> TimerGO;
    mv::Ref<mv::Image> TimerFill;
    mv::Ref<mv::Text> timeText;
    mv::Ref<mv::GameObject> Map;
    mv::Ref<mv::GameObject> ShowRole;
    mv::Ref<mv::Image> ShowRoleImage;
    mv::Ref<mv::Text> ShowRoleText;
    mv::Ref<mv::Button> GetHelp, GetHelp_Bodyguard;
    mv::Ref<mv::GameObject> GetHelpObj, GetHelp_BodyguardObj;
    mv::Ref<mv::GameObject> BonusTime;
    mv::Ref<mv::Text> Slow;
    std::vector<mv::Ref<mv::GameObject>> Picture;
    mv::Ref<mv::GameObject> Win;
    mv::Ref<mv::Image> Item;
    mv::Ref<mv::Text> TextWin;
    mv::Ref<mv::Button> WinClose;
    mv::Ref<mv::GameObject> Lose;
    mv::Ref<mv::Button> LoseClose;

    // Shared state.
    float health = 0.f;
    float maxhealth = 1.f;
    float timer = 5.f;
    int waitTime = 9;
    bool countdown = false;
    bool Scale = false;
    bool flag = false;
    bool zoom = false;
    bool BonusSpeed = false;
    int SpeedSlow = 20;
    int count = 0;
    int PictureActive = 0;
    int active = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClickGetHelp();
    void ShowHelp();
    void UpdateTime();
    void EndAction(bool done);
    void ClickClose();
    mv::Routine DelayEnd(bool end);

    // The role this scene plays (the level record's, read at set-up).
    moonvale::Role role() const { return role_; }
    // The level record the scene plays, or null without one.
    Level* LevelRecord() const;
    // "30s" for 30; never "-0s".
    static std::string TimeText(float seconds);
    // The Seer's picture set for the stored index n and count sets; stores 0 when it resets.
    static int PickPicture(int storedIndex, int pictureCount);

private:
    void SetUp();
    void PrepareRecord(Level& level);
    void StartRoleRoutine();
    void EndCheck();
    void SeerZoomStep();
    bool TargetReached() const;
    void RequestEnd(bool win, bool delayed);
    void ShowWin();
    void RestoreCamera();

    mv::Routine ShowRoleAction();
    mv::Routine TurnOffShow();
    mv::Routine RoleAction();
    mv::Routine SeerPictures();
    mv::Routine zoomCam();
    mv::Routine TurnOff();

    moonvale::Role role_ = moonvale::Role::Hunter;
    bool roleKnown_ = false;
    mv::Ref<mv::CameraBrain> brain_;
    bool cameraSaved_ = false;
    glm::vec3 savedPosition_{0.f};
    glm::quat savedRotation_{1.f, 0.f, 0.f, 0.f};
    float savedFov_ = 60.f;
};

}  // namespace moonvale

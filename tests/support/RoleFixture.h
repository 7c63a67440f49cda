#pragma once
// The real main scene with the role-action scene loaded on top, on a chosen
// level whose record plays a chosen role.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/roles/ActionManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationController.h"
#include "tests/support/GameFixture.h"

namespace mvtest {

class RoleTest : public GameTest {
protected:
    using Role = moonvale::Role;

    // Opens the role-action scene of `level`, its record playing `role` for `seconds`.
    moonvale::ActionManager& Open(Role role, int level = 7, int seconds = 30) {
        OnLevel(level);
        moonvale::Level* record = Record();
        record->Role = role;
        record->TimeAction = seconds;
        mv::SceneManager::LoadSceneAsync(2, mv::LoadSceneMode::Additive);
        Frames(2);
        return *moonvale::ActionManager::manager;
    }
    // The main scene with levels below `level` complete and `level` current.
    void OnLevel(int level) {
        // Consent was answered at an earlier launch, so the lobby's popup does not
        // lie over the role action (no player reaches it with the popup up).
        mv::PlayerPrefs::SetInt("showGDPR", 1);
        MainScene();
        moonvale::PlayerProfile& profile = moonvale::IPlayerProgressManager::Instance->CurrentProfile();
        for (int id = 1; id < level; ++id) {
            profile.UnlockLevel(id);
            profile.CompleteLevel(id);
        }
        profile.UnlockLevel(level);
        Frames(1);
    }
    moonvale::Level* Record() {
        moonvale::Level* record = nullptr;
        moonvale::IGameLevelManager::Instance->TryGetLevelData(moonvale::GameManager::Instance->CurrentLevel(), record);
        return record;
    }
    moonvale::ActionManager& Am() { return *moonvale::ActionManager::manager; }
    moonvale::GameManager& Gm() { return *moonvale::GameManager::Instance; }
    moonvale::SoundManager& Sound() { return *moonvale::SoundManager::Instance(); }
    moonvale::VibrationController& Vibrator() {
        return *dynamic_cast<moonvale::VibrationController*>(Gm().VibrationController());
    }
    // One-shots of the sound's clip in this run.
    int Played(moonvale::GameSound s) {
        auto& counts = Sound().OneShotCounts();
        auto it = counts.find(moonvale::GameSoundName(s));
        return it == counts.end() ? 0 : it->second;
    }
    // The music source loops the sound's clip (a stopped one fades out first).
    bool MusicOn(moonvale::GameSound s) {
        auto& music = Sound().bgMusic;
        return music && music->isPlaying() && moonvale::ClipBaseName(music->clip) == moonvale::GameSoundName(s);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // A touch at a canvas point (top-left units): down on one frame, up on the next.
    void Tap(glm::vec2 canvas) {
        glm::vec2 screen = mv::CanvasScaler::CanvasToScreen(canvas);
        mv::Input::FeedPress(screen);
        Frames(1);
        mv::Input::FeedRelease(screen);
        Frames(1);
    }
    // The centre of a UI element in canvas units.
    static glm::vec2 CentreOf(const mv::Ref<mv::GameObject>& go) {
        glm::vec4 r = go->GetComponent<mv::RectTransform>()->rect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    static bool Shown(const mv::Ref<mv::GameObject>& go) { return go && go->activeInHierarchy(); }
};

}  // namespace mvtest

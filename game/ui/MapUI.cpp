/*
 * Keeps the level map in step with the profile and the camera. Show moves the rig over the current
 * level's stone and refreshes at once; LateUpdate then repeats the refresh, rebuilding the marks
 * from the profile and placing the points over their stones. Stones, level ids and points are
 * matched by index, so the three lists must share one order.
 */
#include "game/ui/MapUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/ui/ListPoint.h"
#include "game/ui/ManagerPoint.h"
#include "game/ui/TestMap.h"

namespace moonvale {

std::vector<ListPointData> MapUI::Statuses(const std::vector<int>& ids, const PlayerProfile* profile) {
    std::vector<ListPointData> out;
    for (int id : ids) {
        ListPointData d;
        d.IndexPos = id;
        d.LevelID = id;
        const LevelPlayerProfile* entry = profile ? profile->FindLevel(id) : nullptr;
        // Without a profile, or without an entry for the level, the record keeps its default
        // status, Lock.
        if (entry) d.Status = entry->state == LevelState::Complete ? Status::Complete : Status::Open;
        out.push_back(d);
    }
    return out;
}

void MapUI::Awake() {
    if (btnClose) btnClose->onClick.AddListener([this] {
            if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
            Show(false, false);
        });
}

void MapUI::Show(bool _isShown, bool) {
    UICanvas::Show(_isShown, false);
    if (world) world->SetActive(_isShown);
    if (!_isShown) return;
    // Open over the current level's stone.
    const int current = IGameLevelManager::Instance ? IGameLevelManager::Instance->currentLevel() : 0;
    for (size_t i = 0; i < levelIds.size() && i < stones.size(); ++i)
        if (levelIds[i] == current && rig) {
            // A tween still running could pull the rig away again, so it is stopped before the
            // jump.
            rig->tween.Kill();
            rig->transform().SetPosition(rig->Clamped(stones[i] + rigOffset));
        }
    Refresh();
    FollowStones();
}

void MapUI::LateUpdate() {
    Refresh();
    FollowStones();
}

void MapUI::Refresh() {
    if (!points) return;
    const PlayerProfile* profile =
        IPlayerProgressManager::Instance ? &IPlayerProgressManager::Instance->CurrentProfile() : nullptr;
    points->SetLevelData(Statuses(levelIds, profile));
}

// Each point sits over its stone as the camera sees it; points behind the camera hide.
void MapUI::FollowStones() {
    if (!points || !mapCamera) return;
    for (size_t i = 0; i < points->listBtns.size() && i < stones.size(); ++i) {
        ListPoint* p = points->listBtns[i].get();
        if (!p) continue;
        // Aims 0.6 units above the stone's position, so the point floats over it.
        const glm::vec3 screen = mapCamera->WorldToScreenPoint(stones[i] + glm::vec3(0.f, 0.6f, 0.f));
        auto* rt = p->GetComponent<mv::RectTransform>();
        if (!rt) continue;
        const bool visible = screen.z > 0.f;
        if (p->gameObject()->activeSelf() != visible) p->gameObject()->SetActive(visible);
        // Points are anchored at the canvas's top left; canvas units grow downwards.
        glm::vec2 canvas = mv::CanvasScaler::ScreenToCanvas({screen.x, screen.y});
        if (const auto& tex = mapCamera->targetTexture) {
            // The camera draws into a picture that fills the canvas.
            const glm::vec2 size = mv::CanvasScaler::Current().canvasSize;
            // Scales by the picture's size and flips y. A 1000 by 500 picture on a 2000 by 1000
            // canvas puts screen point (250, 400) at canvas point (500, 200).
            canvas = {screen.x / tex->width() * size.x, (1.f - screen.y / tex->height()) * size.y};
        }
        // Only y changes sign: 200 units below the top edge becomes an anchored y of -200.
        rt->anchoredPosition = {canvas.x, -canvas.y};
    }
}

}  // namespace moonvale

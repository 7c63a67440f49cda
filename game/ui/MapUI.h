#pragma once
// The level map: a table-top village seen through its own camera on a drag rig,
// a stone per level along a path, and over each stone its point with the level's
// number and its mark (locked, open or done), read from the catalogue and the
// profile while the map is shown. It opens over the current level's stone.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/ListPointData.h"
#include "game/ui/UICanvas.h"

namespace mv {
class Button;
class Camera;
class GameObject;
class RectTransform;
}  // namespace mv

namespace moonvale {

class ManagerPoint;
class PlayerProfile;
class TestMap;

class MapUI : public UICanvas {
public:
    mv::Ref<mv::Button> btnClose;
    mv::Ref<mv::GameObject> world;  // the 3D map, shown with the screen
    mv::Ref<TestMap> rig;
    mv::Ref<mv::Camera> mapCamera;
    mv::Ref<ManagerPoint> points;
    std::vector<glm::vec3> stones;  // a stone per catalogue level, in level order
    std::vector<int> levelIds;      // the levels the stones stand for
    glm::vec3 rigOffset{0.f};       // where the rig stands to look at a stone

    MapUI() {
        isDisableWhenClosed = true;
        isAutoSetSortingLayer = true;
        closesOnBack = true;
    }
    void Awake() override;
    void LateUpdate() override;
    // Shows or hides, never hiding the main screen.
    void Show(bool _isShown, bool isHideMain) override;

    // Each level's mark: complete, open when unlocked, else locked.
    static std::vector<ListPointData> Statuses(const std::vector<int>& ids, const PlayerProfile* profile);

private:
    void Refresh();
    void FollowStones();
};

}  // namespace moonvale

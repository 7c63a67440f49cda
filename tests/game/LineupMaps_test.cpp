// The night maps as the game loads them: the move-around opening view shows
// every spawn point.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/core/Input.h"
#include "game/core/GameManager.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/investigation/Suspect.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

class LineupMapsTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
    }
    // Level n's scene loaded straight from the game controller, its set-up done.
    LobbyManager& Load(int n) {
        MainScene();
        PlayerProfile& p = IPlayerProgressManager::Instance->CurrentProfile();
        for (int id = 1; id < n; ++id) {
            p.UnlockLevel(id);
            p.CompleteLevel(id);
        }
        p.UnlockLevel(n);
        Frames(1);
        GameManager::Instance->LoadLevel();
        for (int i = 0; i < 240 && !(LobbyManager::instance && LobbyManager::instance->StartGame); ++i) Frames(1);
        EXPECT_TRUE(LobbyManager::instance && LobbyManager::instance->StartGame);
        return *LobbyManager::instance;
    }
};

TEST_F(LineupMapsTest, EverySpawnPointIsSeenWithNothingInFront) {
    LobbyManager& lobby = Load(6);
    SpawnSuspect* spawn = lobby.SpawnSuspect();
    ASSERT_NE(spawn, nullptr);
    ASSERT_GE(spawn->PointSpawn.size(), 12u);
    // A figure on every point, as a full line-up would stand; the spawned ones step aside.
    for (auto& s : spawn->suspectsList)
        if (s) s->transform().SetPosition({-40.f, 0.f, -40.f});
    std::vector<Suspect*> figures;
    for (const glm::vec3& p : spawn->PointSpawn) {
        mv::GameObject* go = mv::Instantiate(spawn->suspect->gameObject());
        go->transform().SetPosition({p.x, 0.f, p.z});
        go->transform().SetEulerAngles({0.f, 180.f, 0.f});
        figures.push_back(go->GetComponent<Suspect>());
    }
    Frames(1);
    mv::Physics::SyncTransforms();
    mv::Camera* cam = mv::Camera::main();
    ASSERT_NE(cam, nullptr);
    glm::ivec2 screen = mv::Input::screenSize();
    for (Suspect* s : figures) {
        glm::vec3 aim = s->transform().TransformPoint(s->collider->center);
        glm::vec3 at = cam->WorldToScreenPoint(aim);
        EXPECT_TRUE(at.z > 0 && at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y)
            << "point (" << aim.x << ", " << aim.z << ") is out of the opening view";
        mv::RaycastHit hit;
        ASSERT_TRUE(mv::Physics::Raycast(cam->ScreenPointToRay({at.x, at.y}), hit));
        EXPECT_EQ(hit.collider, s->collider.get())
            << "the figure at (" << aim.x << ", " << aim.z << ") is hidden by " << hit.gameObject->name();
    }
}

}  // namespace

// The night maps as the game loads them: the move-around opening view shows
// every spawn point.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/core/Input.h"
#include "game/core/GameManager.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/investigation/Suspect.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "tests/support/LevelFixture.h"

using namespace moonvale;

namespace {

using LineupMapsTest = mvtest::LevelTest;

TEST_F(LineupMapsTest, EverySpawnPointIsSeenWithNothingInFront) {
    LobbyManager& lobby = Play(6);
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

// The wanderers' rectangle is open square on both maps: every integer point of
// it lies on the navigation mesh, so a wanderer sent there arrives exactly.
// Nothing of the lobby's village, which stands on the same ground, may cut it.
struct WanderCase {
    int level;  // 6 plays the move-around map, 3 the side-step one
    bool viaPlayButton;
};

class WanderAreaTest : public mvtest::LevelTest, public ::testing::WithParamInterface<WanderCase> {};

TEST_P(WanderAreaTest, EveryIntegerPointOfTheRectangleIsOnTheMesh) {
    Play(GetParam().level, GetParam().viaPlayButton);
    std::string holes;
    for (int x = 0; x <= 29; ++x)
        for (int z = 17; z <= 36; ++z) {
            const glm::vec3 p(static_cast<float>(x), 0.f, static_cast<float>(z));
            mv::NavMeshHit hit;
            const bool on = mv::NavMesh::SamplePosition(p, hit, 0.3f) &&
                            glm::distance(glm::vec2(hit.position.x, hit.position.z), glm::vec2(p.x, p.z)) < 0.01f;
            if (!on) holes += " (" + std::to_string(x) + "," + std::to_string(z) + ")";
        }
    EXPECT_TRUE(holes.empty()) << "off the mesh:" << holes;
}

INSTANTIATE_TEST_SUITE_P(BothMaps, WanderAreaTest,
                         ::testing::Values(WanderCase{6, true}, WanderCase{3, true}, WanderCase{6, false},
                                           WanderCase{3, false}),
                         [](const ::testing::TestParamInfo<WanderCase>& i) {
                             return std::string(i.param.level == 6 ? "MoveAround" : "SideStep") +
                                    (i.param.viaPlayButton ? "FromPlay" : "StraightFromLobby");
                         });

}  // namespace

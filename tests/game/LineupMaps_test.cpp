// The night maps as the game loads them: the move-around opening view shows
// every spawn point, the view behind the side-step player the whole row, and
// the wanderers' rectangle is whole on both navigation meshes.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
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

// Where a figure's drawn meshes land on the screen: the rectangle round them.
struct ScreenRect {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool Overlaps(const ScreenRect& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
};

ScreenRect OnScreen(const mv::GameObject& figure, const mv::Camera& cam) {
    ScreenRect r;
    for (const mv::MeshRenderer* mr : figure.GetComponentsInChildren<mv::MeshRenderer>()) {
        if (!mr->mesh) continue;
        const glm::mat4 m = mr->transform().localToWorldMatrix();
        const glm::vec3 a = mr->mesh->boundsMin, b = mr->mesh->boundsMax;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
            const glm::vec3 s = cam.WorldToScreenPoint(glm::vec3(m * glm::vec4(corner, 1.f)));
            r.lo = glm::min(r.lo, glm::vec2(s));
            r.hi = glm::max(r.hi, glm::vec2(s));
        }
    }
    return r;
}

std::string Show(const ScreenRect& r) {
    return "(" + std::to_string(int(r.lo.x)) + "," + std::to_string(int(r.lo.y)) + ")-(" +
           std::to_string(int(r.hi.x)) + "," + std::to_string(int(r.hi.y)) + ")";
}

// Behind the player on the side-step map the player's figure hides none of
// the row, and a row of up to four stands wholly in view (longer rows are
// walked along). Levels 3, 9 and 41 line up three, four and eight suspects.
class BehindThePlayerTest : public mvtest::LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(BehindThePlayerTest, NoSuspectIsHiddenAndUpToFourAreAllInView) {
    LobbyManager& lobby = Play(GetParam());
    ASSERT_EQ(lobby.MapId(), 1);
    Frames(90);  // the camera brain has finished its blend to the view behind the player
    ASSERT_NE(mv::VirtualCamera::Live(), nullptr);
    ASSERT_EQ(mv::VirtualCamera::Live()->gameObject()->name(), "Cam2");
    mv::Camera* cam = mv::Camera::main();
    mv::GameObject* player = mv::GameObject::Find("Player");
    ASSERT_TRUE(cam && player);
    const ScreenRect me = OnScreen(*player, *cam);
    const glm::vec2 screen = mv::Input::screenSize();
    const auto& row = lobby.SpawnSuspect()->suspectsList;
    ASSERT_GE(row.size(), 3u);
    for (const auto& s : row) {
        const ScreenRect r = OnScreen(*s->gameObject(), *cam);
        if (row.size() <= 4) {
            EXPECT_TRUE(r.lo.x >= 0 && r.lo.y >= 0 && r.hi.x <= screen.x && r.hi.y <= screen.y)
                << s->gameObject()->name() << " at " << Show(r) << " leaves the screen";
        }
        EXPECT_FALSE(r.Overlaps(me)) << s->gameObject()->name() << " at " << Show(r) << " is behind the player at "
                                     << Show(me);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BehindThePlayerTest, ::testing::Values(3, 9, 41));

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

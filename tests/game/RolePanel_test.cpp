// The role panel of the end screens: which level's role it marks, and a role
// outside the panel.
#include "engine/core/GameObject.h"
#include "game/economy/UiLose.h"
#include "game/economy/UiWin.h"
#include "game/progress/LevelManager.h"
#include "game/roles/EndGame.h"
#include "game/ui/UiController.h"
#include "tests/support/RoleFixture.h"

using namespace moonvale;

namespace {

// A level scene's manager with nothing to start.
class BareLevel : public LevelManager {
public:
    void StartLevel() override {}
};

class RolePanelTest : public mvtest::RoleTest {
protected:
    // The panel of the win screen (built with the main scene, shown or not).
    EndGame& Panel() {
        UiWin* win = Gm().UiController()->UiWin.get();
        return *win->gameObject()->GetComponentInChildren<EndGame>(true);
    }
    static int Marked(const EndGame& p) {
        int marked = -1;
        for (int r = 0; r < 6; ++r) {
            const bool done = p.CharacterDone[r]->activeSelf(), plain = p.CharacterRole[r]->activeSelf();
            EXPECT_NE(done, plain) << "role " << r;
            if (done) marked = r;
        }
        return marked;
    }
    Role RoleOf(int level) {
        Level* record = nullptr;
        IGameLevelManager::Instance->TryGetLevelData(level, record);
        return record->Role;
    }
};

TEST_F(RolePanelTest, SelectingARoleMarksItAndARoleOutsideThePanelChangesNothing) {
    MainScene();
    EndGame& p = Panel();
    ASSERT_EQ(p.CharacterRole.size(), 6u);
    ASSERT_EQ(p.CharacterDone.size(), 6u);
    p.SelectRole(Role::Seer);
    EXPECT_EQ(Marked(p), static_cast<int>(Role::Seer));
    p.SelectRole(Role::Wolf);
    EXPECT_EQ(Marked(p), static_cast<int>(Role::Wolf));
    p.SelectRole(static_cast<Role>(7));
    p.SelectRole(static_cast<Role>(-1));
    EXPECT_EQ(Marked(p), static_cast<int>(Role::Wolf));
}

TEST_F(RolePanelTest, AfterAWinThePlayedLevelsRoleAfterALossTheCurrentOne) {
    OnLevel(6);
    ASSERT_NE(RoleOf(5), RoleOf(6));
    mv::GameObject* go = mv::GameObject::Create("Level");
    auto* level = go->AddComponent<BareLevel>();
    Frames(2);
    EndGame& p = Panel();
    level->SetResult(LevelResult::Win);
    EXPECT_EQ(EndGame::LevelShown(), 5);
    p.Update();
    EXPECT_EQ(Marked(p), static_cast<int>(RoleOf(5)));
    level->SetResult(LevelResult::Lose);
    EXPECT_EQ(EndGame::LevelShown(), 6);
    p.Update();
    EXPECT_EQ(Marked(p), static_cast<int>(RoleOf(6)));
    // The end screens open once the level's scene is gone: a win still shows the played level.
    level->SetResult(LevelResult::Win);
    mv::DestroyImmediate(go);
    ASSERT_EQ(Gm().LevelManager(), nullptr);
    EXPECT_EQ(EndGame::LevelShown(), 5);
    p.Update();
    EXPECT_EQ(Marked(p), static_cast<int>(RoleOf(5)));
}

}  // namespace

// The lobby's village: its figures stand in the main scene while the lobby is
// up, and it leaves with the lobby so its ground stays out of the levels.
#include <gtest/gtest.h>

#include "content/shop/LobbyVillage.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectQuery.h"
#include "game/shop/ModelLobby.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/shop/Pet.h"
#include "game/shop/ShopCharacter.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

class LobbyVillageTest : public mvtest::GameTest {
protected:
    int ActiveSources() {
        int n = 0;
        for (auto* s : FindObjectsOfType<mv::NavMeshSource>(true)) n += s->gameObject()->activeInHierarchy();
        return n;
    }
};

TEST_F(LobbyVillageTest, FiguresStandInTheLobbyAndLeaveWithIt) {
    MainScene();
    UiMainLobby* lobby = GameManager::Instance->UiController()->UiMainLobby.get();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(FindObjectsOfType<ModelLobby>().size(), 1u);
    EXPECT_EQ(lobby->models.size(), 4u);
    EXPECT_EQ(FindObjectsOfType<Pet>().size(), 2u);
    EXPECT_GT(ActiveSources(), 0);

    // Set off walking, the extras are called back when the lobby opens again.
    Frames(2);
    for (auto& extra : lobby->models) EXPECT_TRUE(extra->go);
    lobby->Hide();
    Frames(1);
    EXPECT_EQ(ActiveSources(), 0) << "the village's ground must not reach a level's navigation mesh";
    EXPECT_TRUE(FindObjectsOfType<ModelLobby>().empty());

    // The shop counts as the lobby.
    GameManager::Instance->UiController()->OpenShopCharacter();
    Frames(1);
    EXPECT_GT(ActiveSources(), 0);
    GameManager::Instance->UiController()->ShopCharacter->Show(false, true);
    Frames(1);
    EXPECT_EQ(ActiveSources(), 0);

    lobby->ActiveMainLobby();
    for (auto& extra : lobby->models) EXPECT_FALSE(extra->go);
    Frames(1);
    EXPECT_GT(ActiveSources(), 0);
}

}  // namespace

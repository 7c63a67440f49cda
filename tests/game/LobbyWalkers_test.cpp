// The lobby stage's walkers: four extras on the stage's points, the stall's
// villager with his dog and a cat; they leave with the lobby and the extras set
// off again when it opens.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectQuery.h"
#include "game/shop/ExampleCharacter.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/shop/Pet.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

class LobbyWalkersTest : public mvtest::GameTest {};

TEST_F(LobbyWalkersTest, WalkersStrollTheStageAndSetOffAgainWhenTheLobbyOpens) {
    MainScene();
    UiMainLobby* lobby = GameManager::Instance->UiController()->UiMainLobby.get();
    ASSERT_TRUE(lobby && lobby->LobbyStage);
    ASSERT_EQ(lobby->models.size(), 4u);
    for (auto& extra : lobby->models) {
        EXPECT_TRUE(extra->transform().IsChildOf(&lobby->LobbyStage->transform()));
        ASSERT_EQ(extra->ListPoint.size(), 8u);
        EXPECT_EQ(extra->ListPoint[0]->name(), "LobbyPoint0");
    }
    auto pets = FindObjectsOfType<Pet>();
    ASSERT_EQ(pets.size(), 2u);
    int owned = 0;
    for (Pet* pet : pets) owned += pet->owner ? 1 : 0;
    EXPECT_EQ(owned, 1) << "the dog follows the stall villager; the cat wanders on its own";

    Frames(2);
    for (auto& extra : lobby->models) EXPECT_TRUE(extra->go);
    lobby->Hide();
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<ModelLobby_mini>().empty()) << "the walkers leave with the lobby";
    EXPECT_TRUE(FindObjectsOfType<Pet>().empty());
    lobby->ActiveMainLobby();
    for (auto& extra : lobby->models) EXPECT_FALSE(extra->go);
    EXPECT_EQ(FindObjectsOfType<ModelLobby_mini>().size(), 4u);
}

}  // namespace

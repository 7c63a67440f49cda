// How looks reach the figures: the lobby figure, the accused model, the hat
// selector and its texture writes.
#include <gtest/gtest.h>

#include "content/art/ArtLibrary.h"
#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "content/shop/ShopArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/progress/GameLevelManager.h"
#include "game/progress/PlayerDataManager.h"
#include "game/shop/ExampleCharacter.h"
#include "game/shop/ModelLobby.h"
#include "game/shop/ShopSkinChangerSample.h"
#include "game/shop/SkinModel.h"
#include "game/shop/Wardrobe.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// Checks which textures and attachments end up on a figure after the lobby model, the accused
// model or the hat selector has dressed it. Looks are read back from the renderers: `Slot` returns
// the main texture of one material of a part, where the head has skin at 0, eyes at 1 and mouth at
// 2. Attachments are counted by their active flags. The lobby figure is checked after a frame has
// run, whereas the accused model and the hat selector change textures and hats within the call.
// Animator states also need frames.
std::shared_ptr<mv::Texture> Slot(mv::GameObject& fig, const char* part, size_t material) {
    return Figure::Part(fig, part)->GetComponent<mv::MeshRenderer>()->materials[material]->mainTexture;
}

// Counts each object's own active flag, so a hidden parent makes no difference.
int Shown(const ObjectList& list) {
    int n = 0;
    for (auto& o : list) n += o->activeSelf();
    return n;
}

class AppearanceTest : public mvtest::GameTest {
protected:
    GameManager& Gm() { return *GameManager::Instance; }
    // The name matters in the hat cases, where log lines begin with it.
    mv::GameObject* NewFigure(const char* name = "Figure") {
        auto* go = mv::GameObject::Create(name);
        Figure::Build(*go);
        return go;
    }
};

TEST_F(AppearanceTest, LobbyFigureWearsTheDefaultsAndNoAttachmentOnAFreshInstall) {
    MainScene();
    auto* fig = NewFigure();
    // Start from a foreign look so the figure has to put the defaults on.
    Figure::Dress(*fig, Look{7, 5, 6, "HatCrown", "HairBun", "GlassSun", ""});
    ModelLobby* model = LobbyFigures::AttachModelLobby(*fig);
    Frames(1);
    for (const char* part : Figure::kParts) EXPECT_EQ(Slot(*fig, part, 0), ArtLibrary::SkinTexture(0)) << part;
    EXPECT_EQ(Slot(*fig, "Head", 1), ArtLibrary::EyeTexture(0));
    EXPECT_EQ(Slot(*fig, "Head", 2), ArtLibrary::MouthTexture(0));
    // The foreign look wore a hat, hair and glasses, so zero shows that the model took them off
    // and did not merely leave a bare figure alone.
    EXPECT_EQ(Shown(model->Hat) + Shown(model->Hair) + Shown(model->Glass), 0);
}

TEST_F(AppearanceTest, LobbyFigureFollowsTheLookInTheSameFrame) {
    MainScene();
    auto* fig = NewFigure();
    ModelLobby* model = LobbyFigures::AttachModelLobby(*fig);
    Frames(1);
    // No `Equip` follows for the skin and the eyes: unlocking alone must put them on. The mouth
    // covers the other way, equipping without unlocking.
    Wardrobe::Unlock(TypeEquipment::Skin, 3);
    Wardrobe::Unlock(TypeEquipment::Eye, 4);
    Wardrobe::Equip(TypeEquipment::Mouth, 2);
    // Attachments are matched by the sprite's name, so this picks the head's child "HatCrown".
    Gm().Hat = ArtLibrary::Sprite("HatCrown");
    Frames(1);
    EXPECT_EQ(Slot(*fig, "Body", 0), ArtLibrary::SkinTexture(3));
    EXPECT_EQ(Slot(*fig, "Head", 1), ArtLibrary::EyeTexture(4));
    EXPECT_EQ(Slot(*fig, "Head", 2), ArtLibrary::MouthTexture(2));
    ASSERT_EQ(Shown(model->Hat), 1);
    EXPECT_TRUE(Figure::Part(*fig, "Head")->transform().Find("HatCrown")->gameObject()->activeSelf());
    // A sprite named like no attachment hides every one of its kind.
    Gm().Hat = ArtLibrary::Sprite("Coin");
    Frames(1);
    EXPECT_EQ(Shown(model->Hat), 0);
}

TEST_F(AppearanceTest, AccusedModelDressesAsTheSuspectAndIgnoresMissingKeysAndRecords) {
    MainScene();
    ASSERT_NE(SkinModel::skinModel, nullptr);
    SkinModel& model = *SkinModel::skinModel;
    mv::GameObject& fig = *model.gameObject();
    Level* level = nullptr;
    ASSERT_TRUE(IGameLevelManager::Instance->TryGetLevelData(Gm().CurrentLevel(), level));
    const int key = level->dictCharacter.begin()->first;
    const Outfit o = level->dictCharacter.begin()->second.character;
    model.SetSkin(key);
    EXPECT_EQ(Slot(fig, "Body", 0), ArtLibrary::WornTexture(*ArtLibrary::Sprite(o.Skin)));
    EXPECT_EQ(Slot(fig, "Head", 1), ArtLibrary::WornTexture(*ArtLibrary::Sprite(o.Eye)));
    EXPECT_EQ(Slot(fig, "Head", 2), ArtLibrary::WornTexture(*ArtLibrary::Sprite(o.Mouth)));
    // A suspect without a hat must show none, not the hat of an earlier look.
    EXPECT_EQ(Shown(model.Hat), o.Hat.empty() ? 0 : 1);
    auto eyesBefore = Slot(fig, "Head", 1);

    // A skin put on by hand serves as a marker: it survives only if the calls below leave the
    // figure alone.
    Figure::SetSkin(fig, 14);
    // The map is read in key order, so 100 past its last key is sure to be absent.
    model.SetSkin(level->dictCharacter.rbegin()->first + 100);  // a key the record lacks
    EXPECT_EQ(Slot(fig, "Body", 0), ArtLibrary::SkinTexture(14));

    auto* catalogue = static_cast<GameLevelManager*>(IGameLevelManager::Instance);
    catalogue->dataLevel = {};
    // The index has to be rebuilt after the data is emptied, so that the lookup misses. `level`
    // pointed into the old data and must not be used from here on; `key` is a copy.
    catalogue->BuildIndex();
    model.SetSkin(key);  // no record for the level
    EXPECT_EQ(Slot(fig, "Body", 0), ArtLibrary::SkinTexture(14));
    EXPECT_EQ(Slot(fig, "Head", 1), eyesBefore);
}

TEST_F(AppearanceTest, SadAndHappyFacesSwapTheFaceAndReactOnBothAnimators) {
    MainScene();
    SkinModel& model = *SkinModel::skinModel;
    mv::GameObject& fig = *model.gameObject();
    auto* second = NewFigure("Twin");
    // Only the twin's animator is wanted, as the second one that has to react along with the
    // model's own.
    model.animator1 = LobbyFigures::AttachSkinModel(*second)->animator;
    SkinModel::skinModel = &model;  // the twin made itself the live one
    ASSERT_TRUE(model.animator && model.animator1);
    model.gameObject()->SetActive(true);
    model.ChangeSadFace();
    EXPECT_EQ(Slot(fig, "Head", 1), ArtLibrary::StoryFace("EyeSad"));
    EXPECT_EQ(Slot(fig, "Head", 2), ArtLibrary::StoryFace("MouthSad"));
    // The face textures change within the call, but the animators need frames to enter the new
    // state.
    Frames(2);
    EXPECT_EQ(model.animator->GetCurrentStateName(), "Sad");
    EXPECT_EQ(model.animator1->GetCurrentStateName(), "Sad");
    model.ChangeHappyFace();
    EXPECT_EQ(Slot(fig, "Head", 1), ArtLibrary::StoryFace("EyeHappy"));
    EXPECT_EQ(Slot(fig, "Head", 2), ArtLibrary::StoryFace("MouthHappy"));
    Frames(2);
    EXPECT_EQ(model.animator->GetCurrentStateName(), "Happy");
    EXPECT_EQ(model.animator1->GetCurrentStateName(), "Happy");
}

// The hat selector on a figure whose holder carries the 8 catalogue hats.
class HatTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        ShopArt::InstallPictures();
        pictures = ShopArt::MakeDataTextureSkin();
    }
    // Builds a figure with a hat selector. `player` sets both the name seen in the logs and the
    // flag that gives the fallback hat; without a holder there is nothing to wear a hat on.
    SkinChangerBlocky* Changer(bool player, bool withHolder = true) {
        auto* fig = NewFigure(player ? "Player" : "Extra");
        if (withHolder) LobbyFigures::AddHatHolder(*fig);
        auto* changer = fig->AddComponent<ShopSkinChangerSample>();
        changer->dataTextureSkin = &pictures;
        changer->character = fig->AddComponent<ExampleCharacter>();
        changer->character->IsPlayer = player;
        return changer;
    }
    // Empty text means no hat, the same convention as in the case table.
    static std::string ShownHat(const SkinChangerBlocky& c) { return c.hat ? c.hat->name() : ""; }
    // A member, since each changer keeps a pointer to it and must not outlive it.
    DataTextureSkin pictures;
};

TEST_F(HatTest, ChangeCircleShowsOneHatAndHandlesIdsPastTheHolder) {
    struct Case {
        bool player;
        int id;
        std::string hat;   // shown afterwards ("" none)
        // The stored id may differ from what is seen. Id 9 stays 9 though nothing is shown; an
        // invalid 10 becomes -1 on an extra, while -1 and 12 both become 11 on the player.
        int typeHat;
        const char* log;   // expected log fragment, or null
    };
    const Case cases[] = {
        {false, 3, "HatCrown", 3, nullptr},
        {true, 0, "HatTop", 0, nullptr},
        {false, -1, "", -1, nullptr},
        // The player's fallback hat 11 is past our 8 hats: none, with a warning.
        {true, -1, "", 11, "Player has no hat number 11"},
        // 9 is a valid id (10 circles) that the holder does not carry.
        {false, 9, "", 9, "Extra has no hat number 9"},
        {false, 10, "", -1, "Extra has invalid hat id 10"},
        {true, 12, "", 11, "Player has invalid hat id 12"},
    };
    for (const Case& c : cases) {
        // Without this, a warning from an earlier case could satisfy the log check.
        mv::Debug::ClearMessages();
        SkinChangerBlocky* changer = Changer(c.player);
        // Puts on a hat first, so that cases expecting none prove that the old one is taken off.
        changer->ChangeCircle(5);
        changer->ChangeCircle(c.id);
        EXPECT_EQ(ShownHat(*changer), c.hat) << c.id;
        EXPECT_EQ(changer->TypeHat(), c.typeHat) << c.id;
        int shown = 0;
        // Counts the active hats under the holder as well, since a second one left on would not
        // show in `hat`.
        for (auto* t : changer->hatTransform->transform().children()) shown += t->gameObject()->activeSelf();
        EXPECT_EQ(shown, c.hat.empty() ? 0 : 1) << c.id;
        if (c.log) {
            EXPECT_TRUE(mv::Debug::Contains(c.log)) << c.log;
        }
        mv::Destroy(changer->gameObject());
        // Gives the destroyed figure a frame to go before the next one is built.
        Frames(1);
    }
}

TEST_F(HatTest, ChangeCircleReportsAMissingHatListOrHeadBone) {
    // This figure has a holder but an empty list; the second has the list but no holder, so each
    // message has a single cause.
    SkinChangerBlocky* noList = Changer(false);
    DataTextureSkin empty;
    noList->dataTextureSkin = &empty;
    noList->ChangeCircle(1);
    EXPECT_TRUE(mv::Debug::Contains("Extra has no hats!"));
    SkinChangerBlocky* noBone = Changer(true, false);
    noBone->ChangeCircle(1);
    EXPECT_TRUE(mv::Debug::Contains("Player does not have a transform to wear hat!"));
    EXPECT_FALSE(noBone->hat);
}

TEST_F(HatTest, PlayerStartsWithTheHatOfItsEquippedSkinAndChangeAcceptsOnlySkins) {
    MainScene();
    // Equipped before the changer exists, because its start reads the equipped skin.
    PlayerDataManager::Instance->SetIdEquipSkin(TypeEquipment::Skin, 2);
    SkinChangerBlocky* changer = Changer(true);
    Frames(1);  // ExampleCharacter.Start -> Init
    EXPECT_EQ(ShownHat(*changer), "HatBeret");
    changer->Change(TypeEquipment::Skin, 4);
    EXPECT_EQ(ShownHat(*changer), "HatWizard");
    EXPECT_THROW(changer->Change(TypeEquipment::Eye, 1), std::out_of_range);
    SkinChangerBlocky* copy = Changer(false);
    // A negative skin number ends up as 0 but leaves the hat alone: the copy made next still gets
    // the wizard hat of skin 4.
    changer->ChangeSkin(-3);
    EXPECT_EQ(changer->TypeSkin(), 0);
    copy->CopyFrom(*changer);
    EXPECT_EQ(ShownHat(*copy), "HatWizard");
}

TEST_F(HatTest, ChangeTextureFallsBackToMaterialZeroWithALogLine) {
    SkinChangerBlocky* changer = Changer(false);
    auto* head = Figure::Part(*changer->gameObject(), "Head")->GetComponent<mv::MeshRenderer>();
    // Kept to show that the fallback writes to material 0 and no other.
    auto eyes = head->materials[1]->mainTexture;
    auto t = ArtLibrary::SkinTexture(6);
    // Index 7 is past the head's materials, so the texture must land on material 0.
    changer->ChangeTexture(*head, t, 7);
    EXPECT_TRUE(mv::Debug::Contains("Material Id is out of range, using material index 0"));
    EXPECT_EQ(head->materials[0]->mainTexture, t);
    // The texture must be readable under the shader's property name as well as through
    // `mainTexture`.
    EXPECT_EQ(head->materials[0]->GetTexture("_BaseMap"), t);
    EXPECT_EQ(head->materials[1]->mainTexture, eyes);
    // Clears the first warning, so that the check after the valid index 2 sees only its own
    // messages.
    mv::Debug::ClearMessages();
    changer->ChangeTexture(*head, t, 2);
    EXPECT_EQ(head->materials[2]->mainTexture, t);
    EXPECT_FALSE(mv::Debug::Contains("out of range"));
}

}  // namespace

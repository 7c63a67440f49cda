// The player data store, the currency facade and damaged saves.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/MevaltDataLevel.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/Profile.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;
using mv::PlayerPrefs;

namespace {

// Runs the player data store against the preferences, mostly by writing through one side and
// reading through the other. The store is a component made after the game fixture's own set-up,
// and Profile works on the same stored balances, raising its notes through the store's event.
// Tests of damaged saves start from raw preference text and check both the copy put aside and the
// record that takes its place.
class PlayerDataTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        store = mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    }
    PlayerDataManager* store = nullptr;
};

TEST_F(PlayerDataTest, FreshInstallDefaults) {
    EXPECT_EQ(store->GetGold(), 0);
    EXPECT_EQ(store->GetKey(), 0);
    EXPECT_TRUE(store->GetSoundSetting());
    EXPECT_TRUE(store->GetMusicSetting());
    EXPECT_TRUE(store->GetVibraSetting());
    EXPECT_TRUE(store->GetFreeSpin());
    EXPECT_EQ(store->GetMaxLevelReached(), 1);
    EXPECT_EQ(store->GetTimeLoginOpenGift(), "");
    // Covers the kinds numbered 0 to 6. With nothing stored the equipped id is -1, so it can't be
    // mistaken for skin 0.
    for (int k = 0; k < 7; ++k) {
        auto kind = static_cast<TypeEquipment>(k);
        EXPECT_EQ(store->GetIdEquipSkin(kind), -1);
        EXPECT_FALSE(store->GetUnlockSkin(kind, 0));
    }
}

TEST_F(PlayerDataTest, SettingsGettersTruthiness) {
    struct Case {
        int stored;
        bool sound, freeSpin;
    };
    // The two getters read a stored number differently: sound is on only for exactly 1, while the
    // free spin is there for anything above 0. The value 2 tells them apart, and -1 is false for
    // both.
    for (Case c : {Case{1, true, true}, Case{0, false, false}, Case{2, false, true}, Case{-1, false, false}}) {
        PlayerPrefs::SetInt("SoundSetting", c.stored);
        PlayerPrefs::SetInt("FreeSpin", c.stored);
        EXPECT_EQ(store->GetSoundSetting(), c.sound) << c.stored;
        EXPECT_EQ(store->GetFreeSpin(), c.freeSpin) << c.stored;
    }
    store->SetMusicSetting(false);
    store->SetFreeSpin(true);
    // The fallback of -5 is neither 0 nor 1, so a setter that wrote nothing would show up here.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicSetting", -5), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin", -5), 1);
}

TEST_F(PlayerDataTest, UnlockingEquipsUnderKindAndIdKeys) {
    // One call both unlocks the skin and equips it; the test makes no separate call to equip.
    store->SetUnlockSkin(TypeEquipment::Hat, 4);
    EXPECT_TRUE(store->GetUnlockSkin(TypeEquipment::Hat, 4));
    EXPECT_EQ(store->GetIdEquipSkin(TypeEquipment::Hat), 4);
    // The key is a prefix, the kind's name and the id run together: Hat and 4 give
    // "DataTypeSkinHat4".
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinHat4"), 1);
    store->SetVideoSkinCount(TypeEquipment::Skin, 3, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("DataNumberWatchVideoSkin3"), 2);
}

TEST_F(PlayerDataTest, KeysNotifyTheTopBarOnlyForOne) {
    Profile profile;
    std::vector<TypeItem> notes;
    store->actionUITop.AddListener([&](TypeItem t) { notes.push_back(t); });
    profile.AddKey(3, "chest");
    EXPECT_EQ(profile.GetKey(), 3);
    // Adding three keys at once changes the balance but raises no note; the single key added next
    // does raise one. Gold raises a note when it is added and when it is spent.
    EXPECT_TRUE(notes.empty());
    profile.AddKey(1, "chest");
    profile.AddGold(50, "end_game");
    profile.SpendGold(80);
    EXPECT_EQ(profile.GetKey(), 4);
    EXPECT_EQ(profile.GetGold(), -30);  // no bound: the caller checks the balance
    EXPECT_EQ(notes, (std::vector<TypeItem>{TypeItem::Key, TypeItem::Coin, TypeItem::Coin}));
}

TEST_F(PlayerDataTest, SkinPoolDealsOneToFourteenOnceEach) {
    mv::Random::InitState(5);
    // A multiset keeps duplicates, so an id dealt twice would make the comparison fail.
    std::multiset<int> dealt;
    for (int i = 0; i < 14; ++i) dealt.insert(store->GetIdSkinOtherPlayer());
    std::multiset<int> expected;
    for (int id = 1; id <= 14; ++id) expected.insert(id);
    EXPECT_EQ(dealt, expected);
    EXPECT_TRUE(store->listIdSkin.empty());
    int fifteenth = store->GetIdSkinOtherPlayer();
    // The pool was empty, so it was filled with fourteen ids again and one was drawn, which leaves
    // 13.
    EXPECT_EQ(store->listIdSkin.size(), 13u);  // a new deal started
    EXPECT_GE(fifteenth, 1);
    store->ClearListIdSkin();
    EXPECT_TRUE(store->listIdSkin.empty());
}

TEST_F(PlayerDataTest, DamagedSavesAreKeptUnderTheirSideKey) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The four texts fail in different ways: JSON cut short, a valid array where an object is
    // needed, text that is no JSON, and an object with a member of the wrong type.
    for (Case c : {Case{"DataLevel", "{\"levelType\": tru"}, Case{"DataLevel", "[1,2]"},
                   Case{"playerData", "not json"}, Case{"playerData", "{\"Dollar\":1,\"ListLevel\":[{\"idLevel\":\"x\"}]}"}}) {
        // Wiping everything keeps the side copy of an earlier case from satisfying the check of
        // this one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(c.key, c.text);
        if (std::string(c.key) == "DataLevel") {
            LevelConstraint constraint;
            MevaltDataLevel* record = store->GetDataLevel(constraint);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->GetCurrentLevel(), 1);
        } else {
            mv::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        }
        EXPECT_EQ(PlayerPrefs::GetString(std::string(c.key) + ".corrupt"), c.text) << c.key;
        // The fresh record replaced the damaged one and reads back.
        std::string fresh = PlayerPrefs::GetString(c.key);
        EXPECT_NE(fresh, c.text);
        EXPECT_TRUE(nlohmann::json::parse(fresh).is_object()) << fresh;
    }
}

TEST_F(PlayerDataTest, DataLevelJsonMembers) {
    LevelConstraint constraint;
    MevaltDataLevel* record = store->GetDataLevel(constraint);
    record->SetLevelConstraint(std::make_shared<LevelConstraint>(constraint));
    record->Save();
    auto j = nlohmann::json::parse(PlayerPrefs::GetString("DataLevel"));
    // Both sides are compared as parsed JSON, so the order of members is free. The lower-case and
    // capitalised spellings of the level type and display level are separate members, and both
    // must stay in the save.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"levelType":0,"displayLevel":1,"isKeyCollected":false,
        "levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":1,"maxLevel":-2147483648}},
        "LevelConstraint":{},"LevelType":0,"DisplayLevel":1})"));
}

}  // namespace

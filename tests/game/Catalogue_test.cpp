// The level catalogue and the player profile.
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/progress/GameLevelManager.h"
#include "game/progress/PlayerProfile.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Checks how the catalogue derives the current level from a profile, hands out next levels and
// looks up maps, and how the profile keeps its own records. Catalogue builds a small level table
// in memory and indexes it. Tests change a PlayerProfile, pass it to PopulateLevelData and read
// currentLevel, so a profile change counts only after that call. Random draws are seeded through
// mv::Random, which makes each run repeatable.
class CatalogueTest : public mvtest::EngineTest {
protected:
    // n records with ids 1..n, each on map 0.
    GameLevelManager* Catalogue(int n) {
        auto* c = mv::GameObject::Create("GameLevelManager")->AddComponent<GameLevelManager>();
        c->dataLevel.levels.clear();
        for (int id = 1; id <= n; ++id) {
            Level l;
            l.ID = id;
            c->dataLevel.levels.push_back(l);
        }
        c->scenes = {{0, "MoveAroundMap", 4}, {1, "SideStepMap", 3}};
        // Has to follow the filling of the table, because the catalogue hands out pointers into
        // the levels vector and a later push_back could move the records.
        c->BuildIndex();
        return c;
    }
};

TEST_F(CatalogueTest, FreshProfileMakesTheDefaultLevelCurrent) {
    auto* c = Catalogue(80);
    c->PopulateLevelData(PlayerProfile::New(1));
    EXPECT_EQ(c->currentLevel(), 1);
}

TEST_F(CatalogueTest, WinningUnlocksTheNextLevel) {
    auto* c = Catalogue(80);
    PlayerProfile p = PlayerProfile::New(1);
    for (int id = 1; id <= 4; ++id) {
        // Each win opens the following level and closes its own, so after four wins level 5 is the
        // one open and not completed.
        p.UnlockLevel(id + 1);
        p.CompleteLevel(id);
    }
    c->PopulateLevelData(p);
    EXPECT_EQ(c->currentLevel(), 5);
    Level* next = nullptr;
    ASSERT_TRUE(c->TryGetNextLevel(5, next));
    EXPECT_EQ(next->ID, 6);
    p.UnlockLevel(next->ID);
    p.CompleteLevel(5);
    c->PopulateLevelData(p);
    EXPECT_EQ(c->currentLevel(), 6);
}

TEST_F(CatalogueTest, PastTheLastLevelARecordOfTheReusePoolIsRenumbered) {
    auto* c = Catalogue(60);
    mv::Random::InitState(3);
    std::set<Level*> reused;
    // Asks for ids 61 to 90 from a catalogue of 60 records, so each one has to come from a
    // renumbered record.
    for (int id = 60; id < 90; ++id) {
        Level* next = nullptr;
        ASSERT_TRUE(c->TryGetNextLevel(id, next));
        EXPECT_EQ(next->ID, id + 1);
        // Pointer arithmetic gives the record's index in the vector; the pool is its last ten
        // places, 50 to 59.
        long position = next - c->dataLevel.levels.data();
        EXPECT_GE(position, 50);
        EXPECT_LE(position, 59);
        reused.insert(next);
        // Every key holding a record reports its newest id.
        for (auto& [key, level] : c->listLevel) EXPECT_LE(level->ID, id + 1);
    }
    // 60 original keys and 30 added ones, although the vector still holds 60 records.
    EXPECT_EQ(c->listLevel.size(), 90u);
    EXPECT_GT(reused.size(), 1u);
}

TEST_F(CatalogueTest, TooFewRecordsForTheReusePoolGiveNoNextLevel) {
    // With 20 records the places 50 to 59 do not exist, so the call fails and leaves the pointer
    // null.
    auto* c = Catalogue(20);
    Level* next = nullptr;
    EXPECT_FALSE(c->TryGetNextLevel(20, next));
    EXPECT_EQ(next, nullptr);
}

TEST_F(CatalogueTest, MapLookups) {
    auto* c = Catalogue(3);
    // Index 1 is level 2, as ids start at 1. Its scene 1 leads to build index 3 in the fixture's
    // table.
    c->dataLevel.levels[1].IDScene = 1;
    c->dataLevel.levels[2].IDScene = 9;  // a scene the table does not hold
    SceneInGame map;
    EXPECT_TRUE(c->TryGetMapInfoFromLevel(2, map));
    EXPECT_EQ(map.buildIndex, 3);
    EXPECT_FALSE(c->TryGetMapInfoFromLevel(3, map));
    // Level 7 has no record at all, whereas level 3 has one whose scene is unknown; both must
    // fail.
    EXPECT_FALSE(c->TryGetMapInfoFromLevel(7, map));
}

TEST_F(CatalogueTest, ProfileJsonRoundTripAndLastLevel) {
    PlayerProfile p = PlayerProfile::New(4);
    EXPECT_EQ(p.GetLastLevelID(), 1);  // one entry: 1 whatever its id
    // Level 4 is already in the profile, so unlocking it again adds no second entry.
    p.UnlockLevel(4);
    EXPECT_EQ(p.ListLevel.size(), 1u);
    p.UnlockLevel(5);
    p.CompleteLevel(4);
    p.LoseGame(5);
    p.LoseGame(5);
    p.AddDollar(30);
    EXPECT_EQ(p.GetLastLevelID(), 5);
    EXPECT_EQ(p.CoutLose(5), 2);
    EXPECT_EQ(p.CoutLose(9), 0);
    std::string text = p.ToJson().dump();
    // Compares parsed values, so key order and spacing in the text do not matter. State 1 is the
    // completed level, 0 the one merely unlocked.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(R"({"Dollar":30,"ListLevel":[
        {"idLevel":4,"state":1,"countLose":0},{"idLevel":5,"state":0,"countLose":2}]})"));
    PlayerProfile back = PlayerProfile::FromJson(text);
    EXPECT_EQ(back.ToJson(), p.ToJson());
    EXPECT_EQ(PlayerProfile{}.GetLastLevelID(), 1);
}

TEST_F(CatalogueTest, GeneratedTargetsPointHalfTheLineUpAtTheCulprit) {
    Level l;
    // -1 lies outside the valid 0 to 4, so an entry that SetTarget skipped would fail the range
    // checks.
    for (int k = 0; k < 5; ++k) l.dictCharacter[k].target = -1;
    l.Roler = 3;
    mv::Random::InitState(9);
    l.SetTarget();
    // Half of five rounds down to two: entries 0 and 1 must name Roler, while the other three may
    // name anyone in the line-up.
    EXPECT_EQ(l.dictCharacter[0].target, 3);
    EXPECT_EQ(l.dictCharacter[1].target, 3);
    for (int k = 2; k < 5; ++k) {
        EXPECT_GE(l.dictCharacter[k].target, 0);
        EXPECT_LT(l.dictCharacter[k].target, 5);
    }
}

TEST_F(CatalogueTest, ItemRolerCollectsTheCulpritsPicturesAndAppendsAgain) {
    Level l;
    l.dictCharacter[0].character = {"HatTop", "HandBook", "HairBun", "GlassSun", "Skin3", "Eye1", "Mouth1"};
    l.Roler = 0;
    l.items.ItemList = {"HairBun", "HatCap", "GlassSun"};
    l.SetItemRoler();
    // Keeps just the names found both in the item list and on the culprit; HatCap is dropped
    // because this culprit wears HatTop.
    EXPECT_EQ(l.ItemRoler, (std::vector<std::string>{"HairBun", "GlassSun"}));
    // The list is not cleared first, so a second call adds the same two names again.
    l.SetItemRoler();
    EXPECT_EQ(l.ItemRoler.size(), 4u);
}

}  // namespace

namespace {

// The incremental derivation against the plain scan, over a run of profile
// and catalogue changes.
TEST_F(CatalogueTest, IncrementalCurrentLevelEqualsThePlainScan) {
    auto* fast = Catalogue(60);
    auto* plain = Catalogue(60);
    mv::Random::InitState(21);
    PlayerProfile p = PlayerProfile::New(1);
    for (int step = 0; step < 400; ++step) {
        // The range reaches beyond the 60 records, so the profile also gets ids that the catalogue
        // may not hold yet.
        int id = mv::Random::Range(1, 75);
        switch (mv::Random::Range(0, 5)) {
            case 0: p.UnlockLevel(id); break;
            case 1: p.CompleteLevel(id); break;
            case 2: p.LoseGame(id); break;
            // Same content in a newly built profile, so the incremental path must cope with the
            // whole object being replaced.
            case 3: p = PlayerProfile::FromJson(p.ToJson().dump()); break;
            case 4: {
                Level* a = nullptr;
                Level* b = nullptr;
                int last = static_cast<int>(fast->listLevel.size());
                // Reseeding before each call makes both catalogues draw the same record to
                // renumber; otherwise they would drift apart and the comparison would mean
                // nothing.
                mv::Random::InitState(step);
                fast->TryGetNextLevel(last, a);
                mv::Random::InitState(step);
                plain->TryGetNextLevel(last, b);
                break;
            }
        }
        // Both derivations run after every change, and the assert stops at the first step where
        // they differ.
        fast->PopulateLevelData(p);
        plain->PopulateLevelDataPlain(p);
        ASSERT_EQ(fast->currentLevel(), plain->currentLevel()) << "step " << step;
    }
}

}  // namespace

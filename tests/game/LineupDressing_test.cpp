// Spawning a move-around line-up, the outfit pass and the random look, and the
// culprit redraw of the later levels, over small hand-built line-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/investigation/LobbyManager.h"
#include "game/investigation/SpawnSuspect.h"
#include "game/investigation/Suspect.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// A level catalogue of hand-made records, and a profile, for the line-up to read.
struct FakeCatalogue : IGameLevelManager {
    // The level reported as current. Record moves it to the level it has just stored.
    int level = 5;
    // A map keeps its elements in place as others are added, so references from Record and
    // pointers from TryGetLevelData stay valid.
    std::map<int, Level> records;
    std::map<int, SceneInGame> maps;
    int currentLevel() const override { return level; }
    bool TryGetLevelData(int id, Level*& out) const override {
        auto it = records.find(id);
        // The method is const but the interface hands out a writable pointer, so the const is cast
        // away. Callers get the stored record itself, and their changes to it persist.
        out = it == records.end() ? nullptr : const_cast<Level*>(&it->second);
        return out != nullptr;
    }
    // Copies the scene out when found. On a miss it leaves out untouched, unlike the level lookup
    // above, which sets its pointer to null.
    bool TryGetMapInfoFromLevel(int key, SceneInGame& out) const override {
        auto it = maps.find(key);
        if (it == maps.end()) return false;
        out = it->second;
        return true;
    }
    bool TryGetNextLevel(int, Level*&) override { return false; }
};

struct FakeProgress : IPlayerProgressManager {
    PlayerProfile profile = PlayerProfile::New(1);
    // Returned by reference, so a loss a test records on the profile is seen by the line-up on its
    // next pass.
    PlayerProfile& CurrentProfile() override { return profile; }
    void Save() override {}
    void Load() override {}
};

// The two maps take different paths: on ID 0 the last figure is the hint giver, and on build index
// 3 a loss changes whose list an item is drawn from.
const SceneInGame kMoveAround{0, "MoveAroundMap", 4}, kSideStep{1, "SideStepMap", 3};

class LineupDressingTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes every random draw repeat from run to run, so the statistical checks
        // below give the same result each time.
        mv::Random::InitState(11);
        // Both instances must be in place before Lobby calls ReadLevel, which looks the level up
        // through them.
        IGameLevelManager::Instance = &catalogue;
        IPlayerProgressManager::Instance = &progress;
    }
    void TearDown() override {
        // The statics point at members of this fixture, so they are cleared before the fixture is
        // destroyed.
        IGameLevelManager::Instance = nullptr;
        IPlayerProgressManager::Instance = nullptr;
        EngineTest::TearDown();
    }

    // A figure whose wardrobe holds the named hats (and a hair and glasses each),
    // and whose thoughts can name the given sprites.
    Suspect* Figure(int id, std::vector<std::string> hats, std::vector<std::string> sprites) {
        auto* go = mv::GameObject::Create("Suspect" + std::to_string(id));
        auto* s = go->AddComponent<Suspect>();
        s->ID = id;
        // Makes a wardrobe piece as a child object. Its name matters, because the outfit pass
        // matches pieces to the outfit by name.
        auto kid = [go](const std::string& name) {
            auto* c = mv::GameObject::Create(name);
            c->transform().SetParent(&go->transform(), false);
            return mv::Ref<mv::GameObject>(c);
        };
        // Repeated names are allowed and make separate objects, each counted on its own by the
        // outfit pass.
        for (auto& h : hats) s->Hat.push_back(kid(h));
        s->Hair.push_back(kid("HairBun"));
        s->Glass.push_back(kid("GlassRound"));
        s->SpriteItem.ItemList = std::move(sprites);
        return s;
    }
    // Stores a record with the characters keyed 0, 1, 2 and so on, and makes its level current. An
    // existing record for the level is reused, so a second call with fewer characters would leave
    // the extra keys behind.
    Level& Record(int level, const SceneInGame& map, std::vector<Character> characters) {
        Level& r = catalogue.records[level];
        r.ID = level;
        for (size_t k = 0; k < characters.size(); ++k) r.dictCharacter[static_cast<int>(k)] = characters[k];
        r.NumberOfObject = static_cast<int>(characters.size());
        catalogue.maps[level] = map;
        catalogue.level = level;
        return r;
    }
    // Builds a lobby over ready-made figures, skipping the spawn step. The figures must come in
    // key order, and the catalogue must already hold the level, because ReadLevel runs here.
    LobbyManager* Lobby(std::vector<Suspect*> line) {
        auto* spawn = mv::GameObject::Create("SpawnSuspect")->AddComponent<SpawnSuspect>();
        for (auto* s : line) spawn->suspectsList.push_back(s);
        auto* lobby = mv::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        lobby->spawnSuspect = spawn;
        lobby->ReadLevel();
        return lobby;
    }
    // A reference that is empty counts as hidden.
    static bool Shown(const mv::Ref<mv::GameObject>& go) { return go && go->activeSelf(); }

    FakeCatalogue catalogue;
    FakeProgress progress;
};

// ---- Spawning ----------------------------------------------------------------

// A spawner over a level scene of its own (build index 4), its template built
// from a prefab so that it can be copied.
class SpawnTest : public LineupDressingTest {
protected:
    // Registers and loads the scene, then returns the spawner its builder made, or null if the
    // builder did not run. The builder refers to locals of this method and moves the points out,
    // so scene 4 must be loaded once, before the method returns.
    SpawnSuspect* Spawner(std::vector<glm::vec3> scenePoints) {
        SpawnSuspect* made = nullptr;
        mv::SceneManager::RegisterScene(4, "Map", [&](mv::Scene&) {
            auto prefab = mv::MakePrefab("Suspect", [](mv::GameObject& root) { root.AddComponent<Suspect>(); });
            made = mv::GameObject::Create("SpawnSuspect")->AddComponent<SpawnSuspect>();
            made->suspect = mv::Instantiate(prefab)->GetComponent<Suspect>();
            // An angle unlike the 180 degrees of the copies, so a test can tell that the template
            // was not turned.
            made->suspect->transform().SetEulerAngles({0, 33, 0});
            made->ModelHint = mv::GameObject::Create("ModelHint")->AddComponent<Suspect>();
            made->PointSpawn = std::move(scenePoints);
        });
        mv::SceneManager::LoadSceneAsync(4, mv::LoadSceneMode::Additive);
        // The load is asynchronous. These frames let the builder run, which is what fills in the
        // pointer returned below.
        Frames(2);
        return made;
    }
};

TEST_F(SpawnTest, PlacesTheTemplateAndCopiesOnDistinctPointsWithTheHintGiverLast) {
    SpawnSuspect* spawn = Spawner({{1, 5, 20}, {3, 0, 22}, {5, 0, 24}, {7, 0, 26}, {9, 0, 28}, {11, 0, 30}});
    ASSERT_NE(spawn, nullptr);
    Level& r = Record(6, kMoveAround, std::vector<Character>(4));
    r.PointPos = {{2, 0, 18}, {4, 0, 19}, {6, 0, 20}, {8, 0, 21}};  // the record's points come first
    // Takes the suspect count and the points from the record, so it has to come before
    // SpawnSuspect1.
    spawn->FillFrom(r);
    spawn->SpawnSuspect1();

    const auto& line = spawn->ListSp();
    // Four suspects, that is the template and three copies, plus the hint giver.
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line.front().get(), spawn->suspect.get());
    EXPECT_EQ(line.back().get(), spawn->ModelHint.get());
    // The suspects have IDs 0 to 3, so the hint giver's ID is the suspect count, 4.
    EXPECT_EQ(spawn->ModelHint->ID, 4);
    std::set<std::pair<float, float>> spots;
    // Stops one short of the end to leave out the hint giver. Adding to i, not subtracting from
    // the size, avoids an unsigned wrap on an empty list.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        glm::vec3 p = line[i]->transform().position();
        EXPECT_EQ(line[i]->ID, static_cast<int>(i));
        EXPECT_EQ(p.y, 0.f);
        EXPECT_NE(std::find(r.PointPos.begin(), r.PointPos.end(), glm::vec3(p.x, 0, p.z)), r.PointPos.end())
            << "suspect " << i << " is not on one of the record's points";
        spots.insert({p.x, p.z});
        // Entry 0 is the template itself, so the name and rotation given to copies are checked
        // from entry 1 on.
        if (i > 0) {
            EXPECT_EQ(line[i]->gameObject()->name(), "Suspect" + std::to_string(i));
            EXPECT_NEAR(line[i]->transform().eulerAngles().y, 180.f, 1e-3f);
        }
    }
    // The record's four points differ from one another, so four distinct pairs mean that no point
    // was used twice.
    EXPECT_EQ(spots.size(), 4u) << "two suspects share a point";
    EXPECT_NEAR(line[0]->transform().eulerAngles().y, 33.f, 1e-3f) << "the template keeps its own rotation";

    // The copies belong to the level scene and go with it.
    mv::Ref<Suspect> copy = line[2];
    mv::SceneManager::UnloadSceneAsync(4);
    // Unloading takes effect over frames. The reference held in copy then tests false, whereas
    // line belongs to the spawner of that scene and must not be read any more.
    Frames(2);
    EXPECT_FALSE(copy) << "a copy outlived its scene";
}

TEST_F(SpawnTest, UsesTheScenesPointsWhenTheRecordHasNoneAndStopsWhenTheyRunOut) {
    SpawnSuspect* spawn = Spawner({{1, 0, 20}, {3, 0, 22}});
    ASSERT_NE(spawn, nullptr);
    Level& r = Record(6, kMoveAround, std::vector<Character>(4));
    spawn->FillFrom(r);
    // The count comes from the record and stays 4 although there are just two points.
    EXPECT_EQ(spawn->numberOfSuspect, 4);
    spawn->SpawnSuspect1();
    // Two points: two suspects placed, then the hint giver, still keyed by the count.
    ASSERT_EQ(spawn->ListSp().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        glm::vec3 p = spawn->ListSp()[static_cast<size_t>(i)]->transform().position();
        // Points are drawn at random, so either suspect may stand on either one.
        EXPECT_TRUE(p == glm::vec3(1, 0, 20) || p == glm::vec3(3, 0, 22));
    }
    EXPECT_EQ(spawn->ListSp().back().get(), spawn->ModelHint.get());
    // The ID still comes from the count of 4, not from the two suspects placed.
    EXPECT_EQ(spawn->ModelHint->ID, 4);
    // Running out of points is logged and ends the placing. It raises no error.
    EXPECT_TRUE(mv::Debug::Contains("no free spawn point"));
}

// ---- Outfit pass ---------------------------------------------------------------

struct OutfitCase {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // and made of letters and digits.
    const char* name;
    SceneInGame map;
    std::string hat;  // the outfit's hat ("" = none)
    std::vector<std::string> sprites;
    // How many times SetSkin runs before the checks. Thoughts are appended, so two passes double
    // the list.
    int passes;
    // Compared exactly, including order and repeats.
    std::vector<std::string> expectedThoughts;
    bool topShown, capShown;
};

// The fixture already derives from a test class, so the parameter is added through the interface
// class alone.
class OutfitPassTest : public LineupDressingTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(OutfitPassTest, DressesAndFillsTheThoughtList) {
    const OutfitCase& c = GetParam();
    Character ch;
    // Filled in field order: hat first, hair third, then skin, eyes and mouth from the fifth on.
    // The glasses are among the blanks.
    ch.character = {c.hat, "", "HairBun", "", "Skin3", "Eye1", "Mouth2"};
    // Both characters wear the same outfit, so if the hint giver were dressed its thoughts would
    // not stay empty.
    Record(7, c.map, {ch, ch});
    Suspect* a = Figure(0, {"HatTop", "HatCap"}, c.sprites);
    // This figure is the hint giver on map 0. On map 1 it is an ordinary suspect.
    Suspect* hint = Figure(1, {"HatTop", "HatCap"}, c.sprites);
    // Whatever a random look showed before, the outfit decides.
    for (auto& h : a->Hat) h->SetActive(true);
    LobbyManager* lobby = Lobby({a, hint});
    for (int i = 0; i < c.passes; ++i) lobby->SetSkin();
    EXPECT_EQ(a->ItemThink, c.expectedThoughts);
    EXPECT_EQ(Shown(a->Hat[0]), c.topShown);
    EXPECT_EQ(Shown(a->Hat[1]), c.capShown);
    EXPECT_TRUE(Shown(a->Hair[0]));
    EXPECT_FALSE(Shown(a->Glass[0])) << "no glasses in the outfit: every pair hidden";
    if (c.map.ID == 0) {
        EXPECT_TRUE(hint->ItemThink.empty()) << "the hint giver is not dressed";
    }
}

using S = std::vector<std::string>;
// In the first row the figure has two hat objects, so HatTop is added twice. Skin3 follows once,
// and Skin0 is left out because the outfit does not wear it. In the HatCap row neither the hat nor
// the skin is among the sprites, so the single hair object supplies the one thought.
INSTANTIATE_TEST_SUITE_P(
    Table, OutfitPassTest,
    ::testing::Values(
        // Each hat object appends the matching sprite once; the skin once.
        OutfitCase{"SideStepOnce", kSideStep, "HatTop", {"HatTop", "Skin3", "Skin0"}, 1,
                   S{"HatTop", "HatTop", "Skin3"}, true, false},
        OutfitCase{"SideStepTwice", kSideStep, "HatTop", {"HatTop", "Skin3"}, 2,
                   S{"HatTop", "HatTop", "Skin3", "HatTop", "HatTop", "Skin3"}, true, false},
        // Hair is matched per hair object: one here.
        OutfitCase{"HairCounted", kSideStep, "HatCap", {"HairBun"}, 1, S{"HairBun"}, false, true},
        // Map 0 leaves the catalogue's last entry out.
        OutfitCase{"MoveAroundSkipsLast", kMoveAround, "HatTop", {"HatTop", "Skin3"}, 1, S{"HatTop", "HatTop"}, true,
                   false},
        OutfitCase{"NoHatHidesAll", kSideStep, "", {"HatTop", "Skin3"}, 1, S{"Skin3"}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineupDressingTest, ItemDrawUsesTheTargetsListOrTheOneBeforeItAfterALossOnBuildIndexThree) {
    // Suspect 0 points at 2, whose list is empty; suspect 1 wears five matching hats.
    Character c0, c1, c2;
    // On the normal path suspect 0 draws from suspect 2. After a loss it draws from the one before
    // that, 2 - 1 = 1.
    c0.target = 2;
    c1.character.Hat = "HatTop";
    c2.target = 0;
    Record(8, kSideStep, {c0, c1, c2});
    // Five objects with one name add five thoughts per pass to suspect 1, while the other two have
    // no hats and keep empty lists.
    std::vector<std::string> hats(5, "HatTop");
    Suspect* s0 = Figure(0, {}, {"HatTop"});
    Suspect* s1 = Figure(1, hats, {"HatTop"});
    Suspect* s2 = Figure(2, {}, {"HatTop"});
    LobbyManager* lobby = Lobby({s0, s1, s2});
    std::set<int> drawn;
    // A draw is random, so many passes are needed to show that no other value turns up. They also
    // lengthen suspect 1's list.
    for (int i = 0; i < 30; ++i) {
        lobby->SetSkin();
        drawn.insert(s0->item);
    }
    EXPECT_EQ(drawn, std::set<int>{0}) << "an empty target list draws 0";

    progress.profile.LoseGame(1);  // a loss elsewhere changes nothing
    lobby->SetSkin();
    EXPECT_EQ(s0->item, 0);
    progress.profile.UnlockLevel(8);
    // This loss is on the current level, 8, so suspect 0's draw moves from list 2 to list 1.
    progress.profile.LoseGame(8);
    drawn.clear();
    for (int i = 0; i < 30; ++i) {
        lobby->SetSkin();
        drawn.insert(s0->item);
        // Target 0 is kept as it is: suspect 2 draws over suspect 0's (empty) list.
        EXPECT_EQ(s2->item, 0);
    }
    // 31 passes came before this loop, so suspect 1 already has at least 31 * 5 = 155 thoughts to
    // draw from.
    EXPECT_GT(drawn.size(), 3u) << "after a loss the draw runs over suspect 1's long list";
    // The largest value drawn is still a valid index, so the length itself is excluded from the
    // draw.
    EXPECT_LT(*drawn.rbegin(), static_cast<int>(s1->ItemThink.size()));
}

TEST_F(LineupDressingTest, WithoutARecordTheOutfitPassLeavesTheFiguresAlone) {
    Suspect* s = Figure(0, {"HatTop"}, {"HatTop"});
    // Switched on beforehand, because a pass with an empty outfit would have hidden it.
    s->Hat[0]->SetActive(true);
    catalogue.level = 40;  // no record, no map entry
    LobbyManager* lobby = Lobby({s});
    lobby->SetSkin();
    EXPECT_TRUE(s->ItemThink.empty());
    EXPECT_TRUE(Shown(s->Hat[0]));
}

TEST_F(LineupDressingTest, RandomLookDrawsPerObjectAndTheOutfitPassRestoresTheWornOne) {
    Character ch;
    ch.character.Hat = "HatCap";
    Record(30, kMoveAround, {ch, ch});
    std::vector<std::string> hats = {"HatTop", "HatCap", "HatStraw", "HatCrown"};
    Suspect* a = Figure(0, hats, {"HatCap", "Skin0"});
    Suspect* hint = Figure(1, hats, {"HatCap", "Skin0"});
    // With every hat hidden first, a single one showing later would mean the hint giver had been
    // given a random look.
    for (auto& h : hint->Hat) h->SetActive(false);
    LobbyManager* lobby = Lobby({a, hint});
    std::set<int> shownCounts;
    for (int i = 0; i < 40; ++i) {
        lobby->RandomSkin();
        int n = 0;
        // Adds 1 for each hat that shows, since a bool counts as 0 or 1.
        for (auto& h : a->Hat) n += Shown(h);
        shownCounts.insert(n);
        for (auto& h : hint->Hat) EXPECT_FALSE(Shown(h)) << "the hint giver keeps its look";
    }
    EXPECT_GT(shownCounts.size(), 1u) << "each object draws on its own: zero, one or more show";
    lobby->SetSkin();
    // Whatever the last random look left on, the outfit pass shows HatCap and hides the other
    // three.
    for (size_t k = 0; k < hats.size(); ++k) EXPECT_EQ(Shown(a->Hat[k]), hats[k] == "HatCap");
}

// ---- The culprit redraw ----------------------------------------------------------

TEST_F(LineupDressingTest, RedrawDrawsTheCulpritUniformlyAndPointsTheFirstHalfAtIt) {
    constexpr int kSuspects = 5, kRuns = 5000;
    std::map<int, int> drawnCulprits;
    for (int run = 0; run < kRuns; ++run) {
        Level r;
        for (int k = 0; k < kSuspects; ++k) {
            // Each suspect has a hat and hair of their own, so an item name tells whose it is. The
            // shared skin is not in the item list.
            r.dictCharacter[k].character = {"Hat" + std::to_string(k), "", "Hair" + std::to_string(k), "", "Skin1", "", ""};
            // An impossible target, so one that the redraw failed to set would fail the range
            // check below.
            r.dictCharacter[k].target = -1;
        }
        r.items.ItemList = {"Hat0", "Hat1", "Hat2", "Hat3", "Hat4", "Hair0", "Hair1", "Hair2", "Hair3", "Hair4"};
        r.ItemRoler = {"Hat2", "Hair2"};  // the old culprit's clues
        r.RedrawCulprit();
        ++drawnCulprits[r.Roler];
        // 5 / 2 = 2, so keys 0 and 1 point at the culprit. This holds even if the culprit is one
        // of them, who then has their own key as target.
        for (int k = 0; k < kSuspects / 2; ++k) ASSERT_EQ(r.dictCharacter[k].target, r.Roler);
        // The other three may point at anyone, so only the range is checked.
        for (int k = kSuspects / 2; k < kSuspects; ++k) {
            ASSERT_GE(r.dictCharacter[k].target, 0);
            ASSERT_LT(r.dictCharacter[k].target, kSuspects);
        }
        ASSERT_TRUE(r.isMove && r.isLook);
        // On two bools, unequal means that one is set and the other is not.
        ASSERT_TRUE(r.isThink != r.isItems) << "exactly one bubble on a record that had none";
        // The order is part of the check: the hat comes before the hair.
        std::vector<std::string> own = {"Hat" + std::to_string(r.Roler), "Hair" + std::to_string(r.Roler)};
        ASSERT_EQ(r.ItemRoler, own) << "only the new culprit's items, each once";
    }
    // A key that was never drawn would be missing from the map and escape the limits below, so the
    // number of keys is checked first.
    ASSERT_EQ(drawnCulprits.size(), static_cast<size_t>(kSuspects));
    // The standard deviation is the square root of 5000 * 0.2 * 0.8, about 28.3. Times 4.5 that is
    // about 127, and the limits are rounded outward to 870 and 1130.
    for (auto [key, count] : drawnCulprits) {
        // 1000 expected per key; 4.5 standard deviations either side.
        EXPECT_GT(count, 870) << "key " << key;
        EXPECT_LT(count, 1130) << "key " << key;
    }
}

}  // namespace

namespace {

// ---- Wandering ---------------------------------------------------------------------

TEST_F(LineupDressingTest, WanderersDrawIntegerSpotsInTheSquareAndDrawAnewOnArrival) {
    Suspect* s = Figure(0, {}, {});
    std::set<int> xs, zs;
    // With 30 possible x values, 2000 draws make it practically certain that each one appears,
    // both ends included.
    for (int i = 0; i < 2000; ++i) {
        s->Move();
        ASSERT_EQ(s->pos.x, std::floor(s->pos.x));
        ASSERT_EQ(s->pos.z, std::floor(s->pos.z));
        ASSERT_EQ(s->pos.y, 0.f);
        xs.insert(static_cast<int>(s->pos.x));
        zs.insert(static_cast<int>(s->pos.z));
    }
    // A set is sorted, so its first and last elements are the extremes. Both limits must be
    // reached, which makes the range inclusive.
    EXPECT_EQ(*xs.begin(), Suspect::kMinX);
    EXPECT_EQ(*xs.rbegin(), Suspect::kMaxX);
    EXPECT_EQ(xs.size(), 30u);
    EXPECT_EQ(*zs.begin(), Suspect::kMinZ);
    EXPECT_EQ(*zs.rbegin(), Suspect::kMaxZ);

    // Standing on the destination's x counts as arriving: a new spot is drawn.
    s->pos = {7.f, 0.f, 30.f};
    // The suspect shares x = 7 with its destination but is 10 away in z, so x alone triggers the
    // new draw.
    s->transform().SetPosition({7.f, 0.f, 20.f});
    Frames(1);
    EXPECT_TRUE(s->go);
    EXPECT_NE(s->pos, glm::vec3(7.f, 0.f, 30.f));
    // The z line counts only until the suspect has set off once.
    s->pos = {3.f, 0.f, 20.f};
    Frames(1);
    EXPECT_EQ(s->pos, glm::vec3(3.f, 0.f, 20.f));
}

TEST_F(LineupDressingTest, ASelectedSuspectDoesNotSetOffOnItsOwn) {
    Suspect* s = Figure(0, {}, {});
    // Same position and destination as in the arrival case above, where one frame was enough to
    // draw a new spot. The touch flag must prevent that.
    s->PlayerTouch = true;
    s->pos = {7.f, 0.f, 30.f};
    s->transform().SetPosition({7.f, 0.f, 20.f});
    Frames(3);
    EXPECT_EQ(s->pos, glm::vec3(7.f, 0.f, 30.f));
    // Releasing the suspect brings the draw back on the next frame, which shows that the flag was
    // what held it.
    s->PlayerTouch = false;
    Frames(1);
    EXPECT_NE(s->pos, glm::vec3(7.f, 0.f, 30.f));
}

}  // namespace

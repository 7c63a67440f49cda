// The level map: statuses from the profile, exactly one mark per point, a point
// per catalogue level, and the camera rig's glide.
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/PlayerProfile.h"
#include "game/ui/ListPoint.h"
#include "game/ui/ManagerPoint.h"
#include "game/ui/MapUI.h"
#include "game/ui/TestMap.h"
#include "game/ui/UiController.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Follows level status from the player profile to what the map draws. MapUI::Statuses turns ids
// and a profile into records, ManagerPoint hands those to its points in order, and each ListPoint
// switches its three marks to match. Most tests build bare points by hand, while one loads the
// main scene and opens and closes the real map. The camera rig's limits are checked on a rig of
// its own.
class MapTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        // Set before the base fixture starts, so that SDL picks its silent driver if audio is
        // opened. The 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ServicesTest::SetUp();
        mv::Input::SetScreenSize({1080, 1920});
    }
    // A point with its three marks, as the map builds them.
    ListPoint* MakePoint() {
        auto* go = mv::GameObject::Create("Point_1");
        auto* p = go->AddComponent<ListPoint>();
        // The loop runs over the addresses of the three fields, so writing through the pointer
        // fills the point itself.
        for (auto* mark : {&p->Lock, &p->Open, &p->Complete}) {
            mv::GameObject* m = mv::GameObject::Create("Mark");
            m->transform().SetParent(&go->transform(), false);
            *mark = m;
        }
        return p;
    }
    // Returns one letter per active mark, in the order L, O, C. Two marks left on together would
    // read "LO", and none would read as an empty string.
    static std::string Marks(const ListPoint& p) {
        std::string out;
        if (p.Lock->activeSelf()) out += "L";
        if (p.Open->activeSelf()) out += "O";
        if (p.Complete->activeSelf()) out += "C";
        return out;
    }
};

TEST_F(MapTest, StatusesComeFromTheProfile) {
    PlayerProfile profile = PlayerProfile::New(1);
    profile.CompleteLevel(1);
    profile.UnlockLevel(2);
    // Level 3 was neither completed nor unlocked in the profile, so it comes out locked.
    auto data = MapUI::Statuses({1, 2, 3}, &profile);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].Status, Status::Complete);
    EXPECT_EQ(data[1].Status, Status::Open);
    EXPECT_EQ(data[2].Status, Status::Lock);
    EXPECT_EQ(data[2].LevelID, 3);
    // Without a profile even level 1 is locked, and the call still returns an entry.
    EXPECT_EQ(MapUI::Statuses({1}, nullptr)[0].Status, Status::Lock);
}

TEST_F(MapTest, APointShowsExactlyTheMarkOfItsStatus) {
    ListPoint* p = MakePoint();
    // Each step from the one before: a lock never stays beside the open mark.
    const std::pair<Status, const char*> steps[] = {
        {Status::Lock, "L"}, {Status::Open, "O"}, {Status::Complete, "C"}, {Status::Lock, "L"}, {Status::Complete, "C"}};
    // The same point is reused throughout, so each SetData must also switch off the previous mark,
    // including on the jump from Lock straight to Complete.
    for (auto [status, marks] : steps) {
        p->SetData({1, status, 1});
        EXPECT_EQ(Marks(*p), marks) << static_cast<int>(status);
        EXPECT_EQ(p->CurrentData().Status, status);
    }
}

TEST_F(MapTest, EntriesPastTheLastPointAreIgnored) {
    auto* manager = mv::GameObject::Create("ManagerPoint")->AddComponent<ManagerPoint>();
    // The static instance is already set when AddComponent returns, before a frame has run.
    EXPECT_EQ(ManagerPoint::intansce, manager);
    manager->listBtns = {MakePoint(), MakePoint()};
    // Entries go to points by position: three entries meet two points, and the third is dropped.
    manager->SetLevelData({{1, Status::Complete, 1}, {2, Status::Open, 2}, {3, Status::Open, 3}});
    EXPECT_EQ(manager->listBtns[0]->CurrentData().LevelID, 1);
    EXPECT_EQ(manager->listBtns[1]->CurrentData().LevelID, 2);
    // One record is applied to every point in the list, so the earlier Complete and Open marks
    // both give way to the lock.
    manager->SetStatusTargetBtn({9, Status::Lock, 9});
    for (auto& p : manager->listBtns) EXPECT_EQ(Marks(*p), "L");
}

TEST_F(MapTest, TheMainMapHasAPointPerCatalogueLevelAndOpensOnTheCurrentOne) {
    MainScene();
    MapUI* map = GameManager::Instance->UiController()->mapUI.get();
    ASSERT_NE(map, nullptr);
    // An empty catalogue would satisfy the two size checks below as zero equals zero, and index 0
    // would then be invalid.
    ASSERT_FALSE(map->levelIds.empty());
    EXPECT_EQ(map->points->listBtns.size(), map->levelIds.size());
    EXPECT_EQ(map->stones.size(), map->levelIds.size());
    map->Show(true, true);
    Frames(2);
    EXPECT_TRUE(map->world->activeSelf());
    // A fresh profile: level 1 open, the rest locked.
    EXPECT_EQ(map->points->listBtns[0]->CurrentData().Status, Status::Open);
    if (map->levelIds.size() > 1) {
        EXPECT_EQ(map->points->listBtns[1]->CurrentData().Status, Status::Lock);
    }
    EXPECT_EQ(map->points->listBtns[0]->level->text(), std::to_string(map->levelIds[0]));
    // The rig opens at the first stone's z plus its own offset, because level 1 is the current
    // level of a fresh profile.
    const glm::vec3 rig = map->rig->transform().position();
    EXPECT_NEAR(rig.z, map->stones[0].z + map->rigOffset.z, 0.01f);
    ASSERT_EQ(Run("tap MapUI/btnClose"), "");
    // The close button has to switch off both the panel and the separate world object.
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_FALSE(map->world->activeSelf());
}

TEST_F(MapTest, TheGlideIsClampedToItsLimits) {
    auto* rig = mv::GameObject::Create("TestMap")->AddComponent<TestMap>();
    // A speed of 100 falls between the limits and gives 10, while 0.5 is raised to the minimum 0.1
    // and a million is cut to 500.
    const std::pair<float, float> cases[] = {{0.5f, 0.1f}, {100.f, 10.f}, {1e6f, 500.f}};
    for (auto [speed, distance] : cases) EXPECT_FLOAT_EQ(rig->GlideDistance(speed), distance) << speed;
    // The bounds are flat: their first number limits x and their second limits z.
    rig->boundsMin = {-2.f, 0.f};
    rig->boundsMax = {2.f, 10.f};
    // x goes from 5 down to 2, z from -4 up to 0, and the height 3 passes through unchanged.
    const glm::vec3 c = rig->Clamped({5.f, 3.f, -4.f});
    EXPECT_EQ(c, glm::vec3(2.f, 3.f, 0.f));
}

}  // namespace

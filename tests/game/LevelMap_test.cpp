// The level map: statuses from the profile, exactly one mark per point, a point
// per catalogue level, and the camera rig's glide.
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/render/Camera.h"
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

// A drag on the map: the map's ground under the finger stays under it (one to one,
// the right way round), and the rig stops at the map's ends.
struct MapDrag {
    const char* name;
    bool nearFarEnd;  // the rig starts just short of the far end, else at the first stone
    float fromY, toY;  // canvas units, at an x clear of the points
    bool follows;      // the ground point taken stays under the finger
    int atEnd;         // the rig ends on its near (-1) or far (+1) end, 0: neither
};

class MapDragTest : public MapTest, public ::testing::WithParamInterface<MapDrag> {
protected:
    // Canvas point -> point of the map's camera picture, and back, as the map screen draws it.
    static glm::vec2 Picture(const mv::Camera& cam, glm::vec2 c) {
        return {c.x / 1080.f * cam.targetTexture->width(), (1.f - c.y / 1920.f) * cam.targetTexture->height()};
    }
    static glm::vec2 Canvas(const mv::Camera& cam, glm::vec3 p) {
        return {p.x / cam.targetTexture->width() * 1080.f, (1.f - p.y / cam.targetTexture->height()) * 1920.f};
    }
    // Where the ray through canvas point c meets the plane the rig stands on.
    static glm::vec3 Ground(const mv::Camera& cam, float planeY, glm::vec2 c) {
        mv::Ray ray = cam.ScreenPointToRay(Picture(cam, c));
        return ray.GetPoint((planeY - ray.origin.y) / ray.direction.y);
    }
};

TEST_P(MapDragTest, TheGroundFollowsTheFingerAndTheRigStopsAtTheEnds) {
    const MapDrag& c = GetParam();
    mv::PlayerPrefs::SetInt("showGDPR", 1);  // consent answered before: no popup over the map
    MainScene();
    MapUI* map = GameManager::Instance->UiController()->mapUI.get();
    map->Show(true, true);
    Frames(2);
    TestMap& rig = *map->rig;
    if (c.nearFarEnd) {
        glm::vec3 p = rig.transform().position();
        rig.transform().SetPosition({p.x, p.y, rig.boundsMax.y - 0.2f});
        Frames(2);
    }
    const mv::Camera& cam = *map->mapCamera;
    // A column of the screen no point covers along the drag.
    float x = 0.f;
    for (float candidate : {90.f, 990.f, 300.f, 780.f, 540.f}) {
        bool clear = true;
        for (auto& p : map->points->listBtns)
            if (p->gameObject()->activeSelf() && std::abs(p->GetComponent<mv::RectTransform>()->anchoredPosition.x - candidate) < 110.f)
                clear = false;
        if (clear) {
            x = candidate;
            break;
        }
    }
    ASSERT_GT(x, 0.f) << "no column clear of the points";
    const float planeY = rig.transform().position().y;
    const glm::vec3 taken = Ground(cam, planeY, {x, c.fromY});
    const glm::vec3 before = rig.transform().position();
    const float stone5Before = -map->points->listBtns[4]->GetComponent<mv::RectTransform>()->anchoredPosition.y;
    ASSERT_EQ(Run("drag " + std::to_string(x) + " " + std::to_string(c.fromY) + " " + std::to_string(x) + " " +
                  std::to_string(c.toY) + " 1"),
              "");
    Frames(2);
    const glm::vec3 after = rig.transform().position();
    const glm::vec2 under = Canvas(cam, cam.WorldToScreenPoint(taken));
    if (c.follows) {
        EXPECT_NEAR(under.x, x, 1.f);
        EXPECT_NEAR(under.y, c.toY, 1.f) << "the point taken is under the finger where it let go";
        const float stone5After = -map->points->listBtns[4]->GetComponent<mv::RectTransform>()->anchoredPosition.y;
        EXPECT_GT((stone5After - stone5Before) * (c.toY - c.fromY), 0.f) << "the stones move with the finger";
        EXPECT_LT(std::abs(stone5After - stone5Before), std::abs(c.toY - c.fromY) * 1.5f);
    }
    EXPECT_FLOAT_EQ(after.y, before.y) << "the rig stays on its plane";
    const float expectedEnd = c.atEnd < 0 ? rig.boundsMin.y : rig.boundsMax.y;
    if (c.atEnd != 0) {
        EXPECT_FLOAT_EQ(after.z, expectedEnd);
    } else {
        EXPECT_GT(after.z, before.z);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapDragTest,
    ::testing::Values(MapDrag{"DownFromTheStartFollows", false, 900.f, 950.f, true, 0},
                      MapDrag{"LongerDownFollows", false, 700.f, 1100.f, true, 0},
                      MapDrag{"UpAtTheStartStaysAtTheNearEnd", false, 950.f, 900.f, false, -1},
                      MapDrag{"DownPastTheFarEndStopsThere", true, 700.f, 1100.f, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The level-progression record and its scene-range configuration.
#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "game/progress/LevelConstraint.h"
#include "game/progress/MevaltDataLevel.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Checks how level numbers map to scene build indexes and how the progression record behaves at
// its edges. The level count follows from the scenes registered with SceneManager and the start
// index in the constraint, so SetUp registers scenes first. The record and the tests share one
// constraint object. The later tests cover a constraint that is empty or absent and a stored
// record without type entries.
class LevelProgressionTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ten scenes, build indexes 0 to 9. Their builders are empty because the tests need the
        // count, not the contents.
        for (int i = 0; i < 10; ++i) mv::SceneManager::RegisterScene(i, "S" + std::to_string(i), [](mv::Scene&) {});
        constraint->startIndexes = {3};
        record.SetLevelConstraint(constraint);
    }
    std::shared_ptr<LevelConstraint> constraint = std::make_shared<LevelConstraint>();
    MevaltDataLevel record;
};

TEST_F(LevelProgressionTest, CountsAndBuildIndex) {
    // Normal levels run from build index 3 to 9, which is 10 - 3 = 7.
    EXPECT_EQ(constraint->GetLevelCount(LevelType::Normal), 7);
    EXPECT_EQ(constraint->GetLevelCount(), 8);
    EXPECT_EQ(record.GetBuildIndex(), 3);
    // The type is the build index divided by the first start index.
    EXPECT_EQ(constraint->GetLevelTypeFromBuildIndex(2), LevelType::Normal);
    // Integer division gives 5 / 3 = 1, while index 2 above gives 2 / 3 = 0, which is Normal.
    EXPECT_EQ(static_cast<int>(constraint->GetLevelTypeFromBuildIndex(5)), 1);
    // 2 - 3 = -1: an index before the start comes out negative and raises no error.
    EXPECT_EQ(constraint->GetLevelIndexFromBuildIndex(2), -1);
}

TEST_F(LevelProgressionTest, CounterWrapsPastTheLevelCount) {
    LevelTypeInfo info;
    // Seven is the last Normal level, so the next increase starts again at 1.
    info.currentLevel = 7;
    EXPECT_EQ(info.IncreaseLevel(*constraint), 1);
    // maxLevel follows the increase, not the direct assignment above, so it holds 1 here and not
    // 7.
    EXPECT_EQ(info.maxLevel, 1);
    EXPECT_EQ(info.IncreaseLevel(*constraint), 2);
}

TEST_F(LevelProgressionTest, SetLevelClamps) {
    struct Case {
        int level, expected;
    };
    // The valid range is 1 to 7: 0 and -4 rise to 1, 5 stays, and 99 drops to 7.
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{5, 5}, Case{99, 7}}) {
        record.SetLevel(LevelType::Normal, c.level);
        EXPECT_EQ(record.GetCurrentLevel(), c.expected) << c.level;
    }
}

TEST_F(LevelProgressionTest, MissingStartIndexesFail) {
    LevelConstraint empty;
    // Caught by hand because the message is compared too. FAIL leaves the test at once if nothing
    // was thrown.
    try {
        empty.GetStartIndex(LevelType::Normal);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "startIndexes has less values than LevelType. There should be 1 values.");
    }
    try {
        empty.GetLevelCount(LevelType::Normal);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "startIndexes lacks a value for Normal");
    }
}

TEST_F(LevelProgressionTest, MissingConstraintLogsAndUsesDefaults) {
    MevaltDataLevel bare;
    // A record without a constraint answers with an empty one and logs a message, so callers get
    // an object and no exception.
    EXPECT_TRUE(bare.GetLevelConstraint().startIndexes.empty());
    EXPECT_TRUE(mv::Debug::Contains("levelConstraint is not set, using default values!"));
}

TEST_F(LevelProgressionTest, StoredRecordWithoutTypesGetsANormalEntry) {
    auto read = MevaltDataLevel::FromJson(R"({"levelType":0,"displayLevel":4,"levelTypesIndex":{}})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DisplayLevel(), 4);
    // The display level of 4 is kept on its own and does not set the current level, which begins
    // at 1 in the added Normal entry.
    EXPECT_EQ(read->GetCurrentLevel(), 1);
    EXPECT_EQ(read->LevelTypesIndex().size(), 1u);
    EXPECT_EQ(read->ToString(), "level: 1, levelType: Normal");
}

}  // namespace

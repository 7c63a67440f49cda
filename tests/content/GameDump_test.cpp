// The game's dump commands: a member the dump does not have is never read as null; the word
// missing expects exactly that.
#include <gmock/gmock.h>

#include <string>

#include "content/GameDump.h"
#include "engine/automation/AutomationDriver.h"
#include "tests/support/EngineFixture.h"

namespace {
using ::testing::HasSubstr;

// Runs single driver lines against a small section whose contents are known, so each kind of value
// can be told from a missing one.
class GameDumpTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        moonvale::RegisterGameDump();
        // A member that holds null, one that holds 0, and one that comes after half a second.
        mv::AutomationDriver::RegisterDumpSection("probe", [this] {
            nlohmann::json j = {{"none", nullptr}, {"zero", 0}};
            // Until then the key is absent altogether, not present with null.
            if (engine->frameCount() >= 30) j["later"] = 1;
            return j;
        });
    }
    // The section's callback holds this fixture's pointer, so it must be gone before the fixture
    // is.
    void TearDown() override {
        mv::AutomationDriver::UnregisterDumpSection("probe");
        EngineTest::TearDown();
    }
    // Runs one line; the error, "" when it passed.
    std::string Run(const std::string& line) {
        // The driver moves the engine through this callback, so a waiting command advances game
        // time by fixed steps.
        mv::AutomationDriver driver([this] { engine->Tick(mv::Engine::kHeadlessStep); });
        std::string error;
        bool quit = false;
        driver.Execute(line, 1, error, quit);
        return error;
    }
};

TEST_F(GameDumpTest, AMissingMemberFailsUnlessMissingIsExpected) {
    // The bare word missing asks for absence, while the escaped and quoted one is an ordinary JSON
    // string and must not match an absent member. In /a~2 the escape is invalid, as JSON pointers
    // know only ~0 and ~1, so it has to be an error even where missing is expected.
    const struct {
        const char* line;
        const char* error;  // a fragment; "" when the line passes
    } cases[] = {
        {"expect-dump /probe/none null", ""},
        {"expect-dump /probe/zero 0", ""},
        {"expect-dump /probe/absent null", "expected null, got missing"},
        {"expect-dump /probe/absent 0", "expected 0, got missing"},
        {"expect-dump /probe/none/deeper null", "got missing"},
        {"expect-dump /scenes/99 null", "got missing"},
        {"expect-dump absent null", "got missing"},
        {"expect-dump /probe/absent missing", ""},
        {"expect-dump absent missing", ""},
        {"expect-dump /probe/none missing", "expected missing, got null"},
        {"expect-dump /probe/zero missing", "expected missing, got 0"},
        {"expect-dump /probe/zero \"\\\"missing\\\"\"", "expected \"missing\", got 0"},
        {"expect-dump /a~2 missing", "JSON pointer"},
        {"until-dump /probe/absent null 0.1", "still missing"},
        {"until-dump /probe/absent missing 0", ""},
        {"until-dump /probe/zero missing 0.1", "still 0 after 0.1 s (expected missing)"},
        {"until-dump /a~2 missing 5", "JSON pointer"},
    };
    for (const auto& c : cases) {
        const std::string error = Run(c.line);
        // Every string contains the empty one, so a passing line needs the exact comparison;
        // HasSubstr("") would accept any error.
        if (*c.error) {
            EXPECT_THAT(error, HasSubstr(c.error)) << c.line;
        } else {
            EXPECT_EQ(error, "") << c.line;
        }
    }
}

TEST_F(GameDumpTest, UntilDumpWaitsForAMemberStillToCome) {
    // Has to run first, while the engine is still short of frame 30.
    EXPECT_EQ(Run("expect-dump /probe/later missing"), "");
    EXPECT_EQ(Run("until-dump /probe/later 1 2"), "");
    // Shows that the wait ended because frames were run.
    EXPECT_GE(engine->frameCount(), 30);
    // The other way round: the member now stays, so waiting for it to vanish runs out of time.
    EXPECT_EQ(Run("until-dump /probe/later missing 0.1"), "until-dump /probe/later: still 1 after 0.1 s (expected missing)");
}

}  // namespace

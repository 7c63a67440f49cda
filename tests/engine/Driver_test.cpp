/*
 * Exercises the automation driver at two levels. The fixture feeds script text to an in-process
 * driver whose callback ticks the headless engine, then checks the frame count, input, clock and
 * state dump. The BinaryTest cases start the built program through a shell pipe with the script on
 * stdin, and judge it by its JSON output or by its error text and exit status.
 */
#include <stdlib.h>
#include "BuildPaths.h"

#include <array>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "tests/support/EngineFixture.h"

using namespace mv;

namespace {
class DriverTest : public mvtest::EngineTest {
protected:
    // The lambda reads engine when a frame is run, not when the driver is built, and each call
    // advances the game by the same fixed step.
    AutomationDriver driver{[this] { engine->Tick(Engine::kHeadlessStep); }};
    int Run(const std::string& script) {
        std::istringstream in(script);
        return driver.Run(in, "test");
    }
};

struct BadLine {
    const char* line;
};
}  // namespace

TEST_F(DriverTest, FramesAndWaitAdvanceTheGame) {
    // 10 frames plus 30 for the half second make 40, so a headless step is 1/60 s. The comment and
    // the blank line add no frames.
    EXPECT_EQ(Run("frames 10\nwait 0.5\n# a comment\n\n"), 0);
    EXPECT_EQ(engine->frameCount(), 40);
    auto dump = driver.Dump();
    EXPECT_EQ(dump["frame"], 40);
    for (const char* key : {"frame", "time", "unscaledTime", "timeScale", "gameState", "currentLevel", "coins",
                            "keys", "scenes", "ui", "prefs", "log"})
        EXPECT_TRUE(dump.contains(key)) << key;
}

// The long-run bench reads the process's memory from the dump, the resident
// set beside the allocator's own count.
TEST_F(DriverTest, DumpReportsTheProcesssMemory) {
    auto memory = driver.Dump()["memory"];
    ASSERT_TRUE(memory.is_object());
    // memory is a non-const JSON object, so looking up a missing key inserts a null, which then
    // fails the type check.
    for (const char* key : {"residentKb", "heapInUseKb", "heapFreeKb"})
        EXPECT_TRUE(memory[key].is_number_unsigned()) << key;
    EXPECT_GT(memory["residentKb"].get<long>(), 1024) << "a running engine holds more than a megabyte";
}

TEST_F(DriverTest, BadCommandsFailWithoutRunningTheRest) {
    // An unknown command, then arguments that are missing, not numeric, negative, too few or
    // followed by extra text.
    const BadLine cases[] = {{"jump 3"}, {"frames"}, {"frames x"}, {"frames -1"}, {"wait"},
                             {"press 1"}, {"drag 1 2 3"}, {"clock 5x"}, {"quit now"}};
    for (const auto& c : cases) {
        // The engine is shared by all the cases, so each compares against the count just before
        // it. Had the script gone on past the bad line, "frames 5" would have raised it by 5.
        int before = engine->frameCount();
        EXPECT_NE(Run(std::string(c.line) + "\nframes 5\n"), 0) << c.line;
        EXPECT_EQ(engine->frameCount(), before) << c.line;
    }
}

TEST_F(DriverTest, QuitStopsTheScript) {
    EXPECT_EQ(Run("frames 2\nquit\nframes 100\n"), 0);
    EXPECT_EQ(engine->frameCount(), 2);
}

TEST_F(DriverTest, PointerCommandsUseCanvasUnitsFromTheTopLeft) {
    EXPECT_EQ(Run("press 100 200\n"), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Headless screen is the 1080x1920 canvas; screen y grows upwards.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 1920 - 200));
    EXPECT_EQ(Run("release 100 200\n"), 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(DriverTest, ClockMovesTheWallClock) {
    // The offset is global: reset first so that exactly 3600 is expected, and again afterwards for
    // later tests.
    Clock::Reset();
    EXPECT_EQ(Run("clock +3600\n"), 0);
    EXPECT_DOUBLE_EQ(Clock::OffsetSeconds(), 3600.0);
    Clock::Reset();
}

TEST_F(DriverTest, TokenizerKeepsQuotedText) {
    // In the raw string the backslashes reach the tokenizer, which has to drop the outer quotes,
    // unescape the inner ones and keep the spaces, giving four tokens.
    auto t = AutomationDriver::Tokenize(R"(expect txtLevel text "DAY 1 \"x\"")");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3], "DAY 1 \"x\"");
    // An empty quoted argument still counts as a token; if it were dropped, back() would return
    // "text".
    EXPECT_EQ(AutomationDriver::Tokenize("expect a text \"\"").back(), "");
}

namespace {
// A data folder of its own for each run: two runs sharing one would find it locked.
std::string FreshDataDir() {
    // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer.
    std::string tmpl = testing::TempDir() + "/mv-binary-XXXXXX";
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    return tmpl;
}
}  // namespace

TEST(BinaryTest, HeadlessScriptFromStdinDumpsFrameSixty) {
    std::string dir = FreshDataDir();
    // stderr is discarded so that only the dump reaches the JSON parser.
    std::string cmd = "printf 'frames 60\\ndump\\n' | " + std::string(MOONVALE_BINARY) + " --headless --data-dir " +
                      dir + " --script - 2>/dev/null";
    // pclose as the deleter closes the pipe and waits for the child even when an ASSERT returns
    // early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
    // With exceptions off, bad output yields a discarded value, and the next check can print it.
    auto j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << out;
    EXPECT_EQ(j["frame"], 60);
}

TEST(BinaryTest, UnknownCommandNamesTheLineAndFails) {
    std::string cmd = "printf 'frames 1\\nfly away\\n' | " + std::string(MOONVALE_BINARY) +
                      " --headless --data-dir " + FreshDataDir() + " --script - 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
    // release() keeps the deleter from closing the pipe a second time. A shell pipeline reports
    // its last command, so the status is the program's and not printf's.
    int status = pclose(pipe.release());
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find(":2:"), std::string::npos) << out;
    EXPECT_NE(out.find("unknown command 'fly'"), std::string::npos) << out;
}

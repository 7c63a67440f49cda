// The driver's "bench" line: what it accepts, and the taps it lands while it
// measures (a press and its release, every N frames, nothing left held).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BenchRun.h"
#include "tests/support/UiFixture.h"

namespace {

// Covers the bench line in two steps. A table of argument lists goes through the parser alone,
// with the fields of each accepted line compared one by one. Then the registered command runs for
// real under a button that counts its clicks, so presses and releases are seen from the receiving
// side. An empty reply from the command means success, any other text a refusal.
struct ParseCase {
    std::vector<std::string> args;
    bool ok;
    int frames, every;
    float x, y;
};

TEST(BenchCommandTest, ReadsNameFramesAndTaps) {
    const ParseCase cases[] = {
        {{"bench", "lobby"}, true, 40, 0, 0.f, 0.f},
        {{"bench", "lobby", "120"}, true, 120, 0, 0.f, 0.f},
        {{"bench", "roleaction", "tap-every", "10", "540", "1100"}, true, 40, 10, 540.f, 1100.f},
        {{"bench", "roleaction", "300", "tap-every", "10", "540", "1100.5"}, true, 300, 10, 540.f, 1100.5f},
        {{"bench"}, false, 0, 0, 0.f, 0.f},
        {{"bench", "lobby", "0"}, false, 0, 0, 0.f, 0.f},
        {{"bench", "lobby", "many"}, false, 0, 0, 0.f, 0.f},
        {{"bench", "lobby", "tap-every", "1", "540", "1100"}, false, 0, 0, 0.f, 0.f},  // no frame for the release
        {{"bench", "lobby", "tap-every", "10", "540"}, false, 0, 0, 0.f, 0.f},
        {{"bench", "lobby", "tap-every", "10", "540", "down"}, false, 0, 0, 0.f, 0.f},
        {{"bench", "lobby", "20", "tap", "10", "540", "1100"}, false, 0, 0, 0.f, 0.f},
        {{"bench", "lobby", "20", "tap-every", "10", "540", "1100", "extra"}, false, 0, 0, 0.f, 0.f},
    };
    for (const ParseCase& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        moonvale::BenchCommand b;
        // 40 is the frame count handed in as the default, so the accepted rows that give no number
        // expect 40 back. A wrong verdict stops the test, since the fields would mean nothing
        // after it.
        ASSERT_EQ(moonvale::ParseBenchCommand(c.args, 40, b), c.ok);
        // The zeros in the refused rows are only filler: nothing is read from the result of a
        // refused line.
        if (!c.ok) continue;
        EXPECT_EQ(b.name, c.args[1]);
        EXPECT_EQ(b.frames, c.frames);
        EXPECT_EQ(b.tapEvery, c.every);
        EXPECT_FLOAT_EQ(b.tapAt.x, c.x);
        EXPECT_FLOAT_EQ(b.tapAt.y, c.y);
    }
}

class BenchTapsTest : public mvtest::UiTest {};

TEST_F(BenchTapsTest, TapsEveryNFramesOfTheWarmUpAndTheMeasurementAndLiftsTheFinger) {
    moonvale::RegisterBenchCommands(20);
    int clicks = 0;
    ButtonBox("Target", canvas, {0.f, 0.f, 1080.f, 1920.f}, &clicks);
    Frames(1);
    // 30 warm-up frames and 21 measured ones: presses on frames 0, 10, ... 50.
    ASSERT_EQ(Run("bench probe 21 tap-every 10 540 960"), "");
    // 30 + 21 frames are numbered 0 to 50, so the sixth press falls on the very last one. That
    // leaves its release no frame inside the run, which is the case the next check is about.
    EXPECT_EQ(clicks, 6);
    EXPECT_FALSE(mv::Input::GetMouseButton()) << "the last press was released";
    // Without tap-every nothing is touched.
    ASSERT_EQ(Run("bench probe 21"), "");
    // The counter is never reset, so an unchanged 6 means that the second run added no click.
    EXPECT_EQ(clicks, 6);
    EXPECT_NE(Run("bench probe 21 tap-every 1 540 960"), "");
}

}  // namespace

// Scripts an attacker or a tired tester might write: every bad line fails with
// its line number and a message (exit 1), never an uncaught exception or a run
// that goes on for hours.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameProcess.h"

namespace {
struct BadLine {
    const char* line;
    const char* message;  // a fragment of what the run prints
};

const BadLine kBadLines[] = {
    {"expect-dump /a~2 1", "JSON pointer"},
    {"expect-dump /prefs/~ 1", "JSON pointer"},
    {"until-dump /scenes/12345678901234567890 1 0", "still missing"},
    {"expect-dump /scenes/99999999999999999999999 1", "JSON pointer"},
    {"expect-dump frame \"\xff\xfe\"", "not valid UTF-8"},
    {"until-dump frame \"\xc3\" 1", "not valid UTF-8"},
    {"wait 1e9", "from 0 to 86400"},
    {"wait 3e7", "from 0 to 86400"},
    {"wait nan", "from 0 to 86400"},
    {"wait -1", "from 0 to 86400"},
    {"frames 2147483647", "from 0 to 10000000"},
    {"frames 99999999999", "from 0 to 10000000"},
    {"frames -3", "from 0 to 10000000"},
    {"drag 0 0 10 10 1e7", "from 0 to 86400"},
    {"drag 0 0 10 10 inf", "from 0 to 86400"},
    {"until btnHide visible -1", "from 0 to 86400"},
    {"until-dump frame 1 -1", "from 0 to 86400"},
    {"until-dump frame 1 1e30", "from 0 to 86400"},
    {"expect btnHide text \"unclosed", "quote is left open"},
    {"clock +1e300", "clock"},
    {"clock +nan", "clock"},
    {"dump a b", "usage: dump"},
};

class DriverInputTest : public ::testing::TestWithParam<BadLine> {};
}  // namespace

TEST_P(DriverInputTest, FailsItsLineWithAMessage) {
    mvtest::GameProcess game;
    const BadLine& c = GetParam();
    auto run = game.RunHeadless(std::string("frames 1\n") + c.line + "\nframes 5\ndump\n");
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(":2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("\"frame\""), std::string::npos) << "the lines after the bad one ran";
}

INSTANTIATE_TEST_SUITE_P(Table, DriverInputTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return "line" + std::to_string(info.index); });

// Option values that are not what the option takes: a message naming the option
// and the value, exit code 2, and no game started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

namespace {
struct BadOption {
    const char* option;
    const char* value;
};

// Besides plain words, the table holds fractions, negatives, empty strings, a seed too large for
// 64 bits, and "540x960junk", where a valid size is followed by text that must not be ignored.
const BadOption kBadOptions[] = {
    {"--seed", "abc"},           {"--seed", "1.5"},         {"--seed", "-5"},
    {"--seed", ""},              {"--seed", "99999999999999999999999"},
    {"--window", "0x0"},         {"--window", "-5x-5"},     {"--window", "540x960junk"},
    {"--window", "540"},         {"--bench-frames", "abc"}, {"--bench-frames", "0"},
    {"--bench-scene", "bogus"},  {"--bench-scene", "empty,"}, {"--bench-start-ns", "soon"},
    {"--data-dir", ""},
};

class CommandLineTest : public ::testing::TestWithParam<BadOption> {};
}  // namespace

TEST_P(CommandLineTest, NamesTheOptionAndTheValueAndExitsWithTwo) {
    mvtest::GameProcess game;
    const BadOption& c = GetParam();
    // The tested option comes last. In the --data-dir case the option is therefore given twice,
    // and the empty second value must be refused despite the good first one.
    auto run = game.Run({"--headless", "--data-dir", game.data().string(), c.option, c.value});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    // The expected form is, for example, --window: '0x0'.
    EXPECT_NE(run.err.find(std::string(c.option) + ": '" + c.value + "'"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest, ::testing::ValuesIn(kBadOptions));

TEST(CommandLine, AnOptionWithoutItsValueIsNamed) {
    mvtest::GameProcess game;
    // --seed ends the argument list, so there is nothing left to read as its value.
    auto run = game.Run({"--headless", "--seed"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--seed needs a value"), std::string::npos) << run.err;
}

TEST(CommandLine, GoodValuesAreAccepted) {
    mvtest::GameProcess game;
    // Seed 0 is valid, unlike 0 for --bench-frames in the table. The script quits after two
    // frames, so the run ends by itself with exit code 0.
    auto run = game.Run({"--headless", "--data-dir", game.data().string(), "--seed", "0", "--window", "540x960"},
                        "frames 2\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The real binary, launched twice on one data folder: the first launch wins
// level 1 through the chain; the second starts at level 2 from "playerData".
#include <cstdio>
#include "BuildPaths.h"
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the game's binary through the shell with a fixed seed and a script, and returns what the
// shell reports. The test makes three runs on one data folder: a look at the fresh state, the
// level chain, and a look at what was kept. The folder has to exist first, since the output is
// redirected into it.
int RunScript(const fs::path& data, const fs::path& script) {
    std::string cmd = std::string("\"") + MOONVALE_BINARY + "\" --headless --seed 1 --data-dir \"" + data.string() +
                      "\" --script \"" + script.string() + "\" > \"" + (data / "out.txt").string() + "\" 2>&1";
    return std::system(cmd.c_str());
}

nlohmann::json ReadDump(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

class RelaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix gives each test its own folder, so saves left by another run can't
        // leak in.
        root = fs::temp_directory_path() / ("moonvale-relaunch-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the binary reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    fs::path root;
};

TEST_F(RelaunchTest, SecondLaunchContinuesAtLevelTwo) {
    Write("first.txt", "wait 8\ndump " + (root / "boot.json").string() + "\n");
    ASSERT_EQ(RunScript(root / "data", root / "first.txt"), 0);
    nlohmann::json boot = ReadDump(root / "boot.json");
    EXPECT_EQ(boot["scenes"], nlohmann::json::array({1}));
    EXPECT_EQ(boot["currentLevel"], 1);

    // Uses the same data folder as the runs around it; the save it leaves is what the last run
    // starts from.
    ASSERT_EQ(RunScript(root / "data", fs::path(MOONVALE_SOURCE_DIR) / "tests/e2e/level-chain.txt"), 0);

    Write("second.txt", "wait 8\ndump " + (root / "second.json").string() + "\n");
    ASSERT_EQ(RunScript(root / "data", root / "second.txt"), 0);
    nlohmann::json second = ReadDump(root / "second.json");
    EXPECT_EQ(second["currentLevel"], 2);
    EXPECT_EQ(second["coins"], 100);
    // The preference is itself JSON text inside the JSON dump, so it has to be parsed a second
    // time.
    auto profile = nlohmann::json::parse(second["prefs"]["playerData"].get<std::string>());
    EXPECT_EQ(profile["ListLevel"], nlohmann::json::parse(R"([{"idLevel":1,"state":1,"countLose":0},
                                                             {"idLevel":2,"state":0,"countLose":0}])"));
}

}  // namespace

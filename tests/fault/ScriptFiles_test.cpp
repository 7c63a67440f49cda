// What --script and dump are handed besides a plain script: folders, devices,
// binary bytes, a place that cannot be written, stored bytes that are not UTF-8.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

// The path is refused with code 2, as a bad option value is, while a bad line inside a script
// gives code 1. /dev/zero has no end, so trying to read it whole would not finish.
TEST(ScriptFiles, AFolderOrADeviceIsNoScript) {
    mvtest::GameProcess game;
    // The explicit std::string gives both list elements one type, which the braced list needs.
    for (const std::string& path : {game.dir().string(), std::string("/dev/zero")}) {
        auto run = game.Run({"--headless", "--data-dir", game.data().string(), "--script", path});
        EXPECT_EQ(run.exitCode, 2) << path << ": " << run.err;
        EXPECT_NE(run.err.find("not a readable file"), std::string::npos) << run.err;
    }
}

TEST(ScriptFiles, ALineWithANulByteOrNoEndFails) {
    mvtest::GameProcess game;
    auto nul = game.RunHeadless(std::string("frames 1\nfra\0mes 2\n", 20));
    EXPECT_EQ(nul.exitCode, 1);
    EXPECT_NE(nul.err.find(":2: the line holds a NUL byte"), std::string::npos) << nul.err;
    auto longLine = game.RunHeadless(std::string(200000, 'x'));
    EXPECT_EQ(longLine.exitCode, 1);
    EXPECT_NE(longLine.err.find("longer than"), std::string::npos) << longLine.err;
}

// The targets fail at different moments: a folder and a missing path cannot be opened, but
// /dev/full opens and refuses the data, so the result of the write has to be checked as well.
TEST(ScriptFiles, DumpToAPlaceThatCannotBeWrittenFails) {
    mvtest::GameProcess game;
    for (const std::string& target : {game.dir().string(), std::string("/proc/no/such/file.json"),
                                     std::string("/dev/full")}) {
        auto run = game.RunHeadless("frames 1\ndump " + target + "\n");
        EXPECT_EQ(run.exitCode, 1) << target;
        EXPECT_NE(run.err.find("dump: cannot write"), std::string::npos) << target << ": " << run.err;
    }
}

TEST(ScriptFiles, StoredBytesThatAreNotUtf8DumpAsReplacementCharacters) {
    mvtest::GameProcess game;
    ASSERT_EQ(game.RunHeadless("frames 1\nquit\n").exitCode, 0);  // creates the store
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.data() / "prefs.db").string().c_str(), &db), SQLITE_OK);
    // The cast stores the bytes 41 ff 42 as text without checking them; ff cannot occur in UTF-8.
    ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES ('name', 2, CAST(X'41ff42' AS TEXT))", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto run = game.RunHeadless("frames 1\ndump\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The dump ends with a brace at the start of a line; nested braces are indented and do not
    // match. The +2 below keeps the newline and that brace.
    const size_t second = run.out.find("\n}\n");
    ASSERT_NE(second, std::string::npos) << run.out;
    auto dump = nlohmann::json::parse(run.out.substr(0, second + 2), nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << run.out;
    // The literal is split before B because B is a hex digit and would be read as part of the \xBD
    // escape.
    EXPECT_EQ(dump["prefs"]["name"], "A\xEF\xBF\xBD" "B");
}

// A preference file the game cannot write: another program holding its write
// lock, or a file without write permission. The run says so on stderr (the
// shipped game's log switch notwithstanding) and a script run fails at its end.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {
// Past the loading screen into the lobby, where the profile is saved.
const char kLaunch[] = "wait 8\nquit\n";
// The same, where saving fails: the player is told with the message popup. (A script
// reaches its end checks only when every line passed, so the end check's message on
// stderr also says the popup came up.)
const char kRefusedLaunch[] = "wait 8\nuntil PopupDialog visible 2\nquit\n";

void ExpectSaveFailureReported(const mvtest::GameRun& run, const std::string& reason) {
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("PlayerPrefs: could not save"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the preference store could not save: "), std::string::npos) << run.err;
}
}  // namespace

TEST(StoreFaults, AnotherProgramHoldingTheWriteLock) {
    mvtest::GameProcess game;
    ASSERT_EQ(game.RunHeadless(kLaunch).exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.data() / "prefs.db").string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto run = game.RunHeadless(kRefusedLaunch);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ExpectSaveFailureReported(run, "database is locked");
    // With the lock gone the next launch saves again and passes.
    EXPECT_EQ(game.RunHeadless(kLaunch).exitCode, 0);
}

TEST(StoreFaults, AFileWithoutWritePermission) {
    mvtest::GameProcess game;
    ASSERT_EQ(game.RunHeadless(kLaunch).exitCode, 0);
    const fs::path file = game.data() / "prefs.db";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root writes any file: run the game as an unprivileged user who owns the folder.
    std::vector<std::string> prefix;
    if (geteuid() == 0) {
        for (auto& e : fs::recursive_directory_iterator(game.dir())) (void)chown(e.path().c_str(), 65534, 65534);
        (void)chown(game.dir().c_str(), 65534, 65534);
        prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    auto run = game.Run({"--headless", "--data-dir", game.data().string()}, kRefusedLaunch, prefix);
    ExpectSaveFailureReported(run, "readonly");
}

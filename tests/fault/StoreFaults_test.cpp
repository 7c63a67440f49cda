// A preference file the game cannot write: another program holding its write
// lock, or a file without write permission. The run says so on stderr (the
// shipped game's log switch notwithstanding) and a script run fails at its end.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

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

namespace {
// A folder the store cannot open for writing at start-up. The game starts all the same,
// with what it can read, and tells the player that saving fails.
struct StartFault {
    const char* name;
    // Breaks the folder after a first launch; may give the launch a command prefix.
    bool (*apply)(const fs::path& data, std::vector<std::string>& prefix);
    const char* reason;
    int level;  // the current level read back (the first launch made it 3)
};

const StartFault kStartFaults[] = {
    // A full disk: no file may grow (the limit's signal ignored, so a write fails as on a
    // full disk instead of ending the process).
    {"full disk",
     [](const fs::path&, std::vector<std::string>& prefix) {
         prefix = {"sh", "-c", "trap '' XFSZ; exec prlimit --fsize=16384 -- \"$@\"", "sh"};
         return true;
     },
     "cannot open the preference file", 3},
    // A folder nothing can be created in, not even by root.
    {"read-only folder",
     [](const fs::path& data, std::vector<std::string>&) {
         return std::system(("chattr +i '" + data.string() + "' 2>/dev/null").c_str()) == 0;
     },
     "cannot open the preference file", 3},
    {"a folder named like the journal",
     [](const fs::path& data, std::vector<std::string>&) { return fs::create_directory(data / "prefs.db-wal"); },
     "cannot open the preference file", 3},
    {"shared memory file linked to a device",
     [](const fs::path& data, std::vector<std::string>&) {
         fs::create_symlink("/dev/zero", data / "prefs.db-shm");
         return true;
     },
     "cannot open the preference file", 3},
};

class StartFaults : public ::testing::TestWithParam<StartFault> {};
}  // namespace

TEST_P(StartFaults, TheGameStartsWithWhatItCanReadAndSaysSavingFails) {
    const StartFault& c = GetParam();
    mvtest::GameProcess game;
    const std::string data = game.data().string();
    ASSERT_EQ(game.Run({"--headless", "--data-dir", data, "--level", "3"}, kLaunch).exitCode, 0);
    std::vector<std::string> prefix;
    if (!c.apply(game.data(), prefix)) GTEST_SKIP() << "this machine cannot make that fault";
    auto run = game.Run({"--headless", "--data-dir", data},
                        "wait 8\nexpect-dump /currentLevel " + std::to_string(c.level) +
                            "\nuntil PopupDialog visible 2\nquit\n",
                        prefix);
    (void)std::system(("chattr -i '" + data + "' 2>/dev/null").c_str());
    ExpectSaveFailureReported(run, c.reason);
    // With the folder sound again the next launch saves and passes.
    fs::remove_all(game.data() / "prefs.db-wal");
    fs::remove(game.data() / "prefs.db-shm");
    auto again = game.RunHeadless("wait 8\nexpect-dump /currentLevel 3\nquit\n");
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

INSTANTIATE_TEST_SUITE_P(Table, StartFaults, ::testing::ValuesIn(kStartFaults),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// A data folder path longer than the database's own limit (512) but well inside the
// system's: the game starts and says that saving fails rather than not starting.
TEST(StoreFaults, ADataPathTooLongForTheDatabaseStillStarts) {
    mvtest::GameProcess game;
    fs::path data = game.dir();
    while (data.string().size() < 600) data /= std::string(60, 'd');
    auto run = game.Run({"--headless", "--data-dir", data.string()}, kRefusedLaunch);
    ExpectSaveFailureReported(run, "cannot open the preference file");
}

// A cleaner that deletes everything in the folder but the store itself, while the game
// runs: a second instance on the folder is still refused.
TEST(StoreFaults, ASecondInstanceIsRefusedAfterTheFolderIsCleaned) {
    mvtest::GameProcess game;
    ASSERT_TRUE(mv::PlayerPrefs::Open(game.data().string()));
    for (const auto& e : fs::directory_iterator(game.data()))
        if (e.path().filename().string().rfind("prefs.db", 0) != 0) fs::remove_all(e.path());
    auto run = game.RunHeadless("quit\n");
    mv::PlayerPrefs::Close();
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find("in use by another running instance"), std::string::npos) << run.err;
}

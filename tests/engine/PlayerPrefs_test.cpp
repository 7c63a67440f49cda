/*
 * Tests the key-value store behind PlayerPrefs against real files, in a temporary folder made anew
 * for each fixture test. The store is reached through static calls, so its open state belongs to
 * the whole process and TearDown closes it before the folder is removed. Durability is checked by
 * reopening the store, and by killing a forked child between or during its writes. Other tests
 * overwrite prefs.db and look for the copy set aside, or contend for the folder from a second
 * process, a second lock object and the game binary.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/prefs/DataDirLock.h"

using namespace mv;
namespace fs = std::filesystem;

namespace {
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearMessages();
        // mkdtemp replaces the X's in place, so the template has to be a writable string;
        // afterwards it holds the real folder name.
        std::string tmpl = (fs::temp_directory_path() / "moonvale-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
    }
    void OpenOrFail() {
        std::string error;
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_TRUE(PlayerPrefs::Open(dir, &error)) << error;
    }
    void Reopen() {
        PlayerPrefs::Close();
        OpenOrFail();
    }
    std::vector<fs::path> SideFiles() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir;
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveCloseAndReopen) {
    OpenOrFail();
    // The explicit length 3 keeps the zero byte and the b; built from the bare literal, the string
    // would end after the a.
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetInt("GOLD", -42);
    PlayerPrefs::SetFloat("revenueAdBanner", 0.1f);
    PlayerPrefs::SetString("DataLevel", "{\"level\": 3, \"name\": \"O'Brien; DROP TABLE prefs\"}");
    PlayerPrefs::SetString("bytes", withNul);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetInt("KEY", 1);
    PlayerPrefs::SetInt("KEY", 7);  // overwrite
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("revenueAdBanner"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel"), "{\"level\": 3, \"name\": \"O'Brien; DROP TABLE prefs\"}");
    EXPECT_EQ(PlayerPrefs::GetString("bytes"), withNul);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 7);
    // Seven sets but six keys, since the second set of KEY replaces the first; the empty key
    // counts as one.
    EXPECT_EQ(PlayerPrefs::All().size(), 6u);
}

TEST_F(PlayerPrefsTest, ASetUnderAnotherTypeReplacesTheValue) {
    OpenOrFail();
    PlayerPrefs::SetInt("i", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    // Conversions between the types are covered with the store's faults.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
    PlayerPrefs::SetFloat("i", 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("i"), 1.5f);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreDurable) {
    OpenOrFail();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("b");
    // Deleting a key that was never set must leave the others alone.
    PlayerPrefs::DeleteKey("never-set");
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", -1), -1);
    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_TRUE(PlayerPrefs::All().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", 10);  // the store is usable after DeleteAll
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 10);
}

TEST_F(PlayerPrefsTest, UseWhileClosedReadsDefaultsAndLogsOneError) {
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("GOLD", 5);
    PlayerPrefs::SetString("x", "y");
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD", 9), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));
    EXPECT_TRUE(PlayerPrefs::All().empty());
    int errors = 0;
    for (auto& m : Debug::Messages()) errors += m.level == LogLevel::Error;
    // Six calls above used the closed store, three writes and three reads, yet together they log a
    // single error.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Debug::Contains("not open"));
    // Nothing of it reached the file.
    OpenOrFail();
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));
}

TEST_F(PlayerPrefsTest, ChildKilledMidLoopLosesNoCompletedSet) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (!PlayerPrefs::Open(dir)) _exit(1);
        for (int i = 0;; ++i) {
            PlayerPrefs::SetInt("k" + std::to_string(i), i);
            // The number is sent only after SetInt has returned, so each one the parent reads
            // stands for a completed set.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(2);
        }
    }
    // With the parent's own write end left open, the read loop after the kill would never see end
    // of file.
    close(fds[1]);
    int last = -1, got = 0;
    while (last < 300 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    // SIGKILL cannot be caught, so the child gets no chance to close the store or flush anything.
    kill(pid, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;  // reports sent before the kill
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that left by itself, with code 1 for a failed open or 2 for a failed report, is
    // caught here.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 300);

    OpenOrFail();
    // Keys up to the last report must be there; a set cut short by the kill is not checked. The
    // default -1 equals no index, so a lost key cannot pass.
    for (int i = 0; i <= last; ++i) ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(i), -1), i) << "set " << i;
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndReplaced) {
    const std::string garbage = "this is no database, just some garbage bytes \x01\x02\x03 written over it";
    {
        OpenOrFail();
        PlayerPrefs::SetInt("old", 1);
        PlayerPrefs::Close();
        // The temporary stream is closed at the end of this statement, so the garbage is in the
        // file before the next open.
        std::ofstream(fs::path(dir) / "prefs.db", std::ios::binary | std::ios::trunc) << garbage;
    }
    OpenOrFail();
    auto side = SideFiles();
    ASSERT_EQ(side.size(), 1u);
    EXPECT_EQ(ReadAll(side[0]), garbage);
    EXPECT_TRUE(Debug::Contains(side[0].string())) << "the error names the kept file";
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    PlayerPrefs::SetInt("fresh", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
    EXPECT_EQ(SideFiles().size(), 1u) << "the fresh file is sound";
}

TEST_F(PlayerPrefsTest, DamagedPagesAreFoundByTheCheck) {
    OpenOrFail();
    // 200 values of 100 bytes make at least 20,000 bytes, enough to push the file past the 8192
    // checked below.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'x'));
    PlayerPrefs::Close();  // checkpoints the journal into the file
    const fs::path db = fs::path(dir) / "prefs.db";
    ASSERT_GT(fs::file_size(db), 8192u);
    {
        // Keep the 100-byte header valid; scribble over the second page (the table's b-tree).
        std::fstream f(db, std::ios::binary | std::ios::in | std::ios::out);
        // Opening for both reading and writing does not truncate, so bytes 0 to 4095 stay as they
        // were and 4096 to 8191 are overwritten.
        f.seekp(4096);
        std::string junk(4096, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    OpenOrFail();
    EXPECT_EQ(SideFiles().size(), 1u);
    EXPECT_TRUE(PlayerPrefs::All().empty());
}

// Two pipes set the order: go holds the child back until the parent has the store open, and report
// carries the child's error text back.
TEST_F(PlayerPrefsTest, SecondInstanceOnTheSameFolderIsRefused) {
    // The child is forked before this process opens the store, so it starts closed
    // like a second copy of the game; it opens once told the first copy holds the folder.
    int go[2], report[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(report), 0);
    pid_t pid = fork();
    if (pid == 0) {
        char byte;
        if (read(go[0], &byte, 1) != 1) _exit(8);
        std::string error;
        bool opened = PlayerPrefs::Open(dir, &error);
        if (write(report[1], error.data(), error.size()) < 0) _exit(9);
        // Exit code 0 means the open was refused, as wanted. _exit also keeps the forked copy from
        // running the test program's exit handlers.
        _exit(opened ? 1 : 0);
    }
    close(go[0]);
    // Once this copy is closed, the child's exit ends the read loop below.
    close(report[1]);
    OpenOrFail();
    PlayerPrefs::SetInt("GOLD", 3);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    close(go[1]);
    std::string error;
    char buf[256];
    for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;) error.append(buf, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second Open must fail";
    EXPECT_NE(error.find("in use by another running instance"), std::string::npos) << error;
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 3) << "the first instance keeps working";
}

TEST_F(PlayerPrefsTest, LockIsHeldPerOpenFileSoTheSameProcessIsRefusedToo) {
    // Two lock objects in one process: a lock owned by the process as a whole would let the second
    // one in as well.
    DataDirLock first, second;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir, error)) << error;
    EXPECT_FALSE(second.Acquire(dir, error));
    EXPECT_NE(error.find("in use"), std::string::npos);
    first.Release();
    // An object that was refused once can still take the lock after its release.
    EXPECT_TRUE(second.Acquire(dir, error)) << error;
}

TEST_F(PlayerPrefsTest, GameBinaryExitsWithCode3WhenTheFolderIsInUse) {
    OpenOrFail();
    // popen reads standard output alone, so 2>&1 brings the error text along. The single quotes
    // keep paths with spaces whole.
    const std::string cmd = std::string("echo quit | '") + MOONVALE_BINARY + "' --headless --data-dir '" + dir +
                            "' --script - 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string output;
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    // The shell reports the status of the last command in a pipeline, which here is the game and
    // not echo.
    int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << output;
    EXPECT_NE(output.find("in use by another running instance"), std::string::npos) << output;
}

TEST(PlayerPrefsDefaultDir, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer hold the old value after setenv.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(PlayerPrefs::DefaultDataDir(), "/data/xdg/moonvale");
    unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    EXPECT_EQ(PlayerPrefs::DefaultDataDir(), home + "/.local/share/moonvale");
    // If the variable was unset at the start, the unsetenv above has already restored that state.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

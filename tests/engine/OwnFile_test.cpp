// The reader and writer of the game's own files, against what can sit at a path:
// only a regular file within the size cap is read or appended to, nothing makes
// them wait, and a replacement goes through a side file created afresh.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/platform/OwnFile.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

class OwnFileTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("moonvale-ownfile-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string Text(const fs::path& p) { return mvtest::ReadFile(p); }
};

enum class At { Nothing, Small, Large, Pipe, Folder, LinkToZero };

TEST_F(OwnFileTest, OnlyARegularFileWithinTheCapIsReadOrAppendedTo) {
    struct Case {
        At at;
        mv::OwnFileStatus read, append;
    } cases[] = {
        {At::Nothing, mv::OwnFileStatus::Missing, mv::OwnFileStatus::Ok},
        {At::Small, mv::OwnFileStatus::Ok, mv::OwnFileStatus::Ok},
        {At::Large, mv::OwnFileStatus::TooLarge, mv::OwnFileStatus::Ok},
        {At::Pipe, mv::OwnFileStatus::NotRegular, mv::OwnFileStatus::NotRegular},
        {At::Folder, mv::OwnFileStatus::NotRegular, mv::OwnFileStatus::NotRegular},
        {At::LinkToZero, mv::OwnFileStatus::NotRegular, mv::OwnFileStatus::NotRegular},
    };
    for (const Case& c : cases) {
        const fs::path p = dir / ("f" + std::to_string(static_cast<int>(c.at)));
        SCOPED_TRACE(p.filename().string());
        switch (c.at) {
            case At::Nothing: break;
            case At::Small: std::ofstream(p) << "hello"; break;
            case At::Large: std::ofstream(p) << std::string(200, 'x'); break;
            case At::Pipe: ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); break;
            case At::Folder: fs::create_directory(p); break;
            case At::LinkToZero: fs::create_symlink("/dev/zero", p); break;
        }
        const mv::OwnFileRead r = mv::OwnFile::Read(p.string(), 100);
        EXPECT_EQ(r.status, c.read) << r.error;
        EXPECT_EQ(r.text, c.at == At::Small ? "hello" : "");
        EXPECT_EQ(r.error.empty(), c.read == mv::OwnFileStatus::Ok);
        std::string why;
        EXPECT_EQ(mv::OwnFile::Append(p.string(), "line\n", &why), c.append) << why;
        if (c.append == mv::OwnFileStatus::Ok) {
            EXPECT_EQ(Text(p).substr(Text(p).size() - 5), "line\n");
        }
    }
}

TEST_F(OwnFileTest, AReplacementGoesThroughAFreshSideFile) {
    const fs::path p = dir / "state.json", side = dir / "state.json.tmp";
    // Left at the side file's name by something else: a pipe nobody reads, which
    // opening for writing would wait on for good.
    ASSERT_EQ(mkfifo(side.c_str(), 0644), 0);
    std::string why;
    ASSERT_TRUE(mv::OwnFile::WriteAtomically(p.string(), "one", &why)) << why;
    EXPECT_EQ(Text(p), "one");
    EXPECT_FALSE(fs::exists(fs::symlink_status(side)));
    // A pipe at the file's own name is replaced, not opened.
    fs::remove(p);
    ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
    ASSERT_TRUE(mv::OwnFile::WriteAtomically(p.string(), "two", &why)) << why;
    EXPECT_TRUE(fs::is_regular_file(p));
    EXPECT_EQ(Text(p), "two");
    // A folder where the file should go: refused, the folder untouched.
    const fs::path folder = dir / "folder";
    fs::create_directory(folder);
    EXPECT_FALSE(mv::OwnFile::WriteAtomically(folder.string(), "three", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(folder.string() + ".tmp"));
}

}  // namespace

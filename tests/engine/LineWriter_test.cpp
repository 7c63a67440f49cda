// The line writer: every queued line reaches its file, in order per file, whether
// lines come in bursts faster than the writer drains them or one at a time with
// the writer asleep between them; a shutdown drains the queue and a later line
// starts the writer again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/LineWriter.h"

namespace {

class LineWriterTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("moonvale-lines-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        mv::LineWriter::Flush();
        std::filesystem::remove_all(dir);
    }
    std::string File(const char* name) const { return (dir / name).string(); }
    static std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    static std::vector<std::string> Numbered(const std::string& prefix, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }
};

TEST_F(LineWriterTest, BurstsAndSingleLinesAllArriveInOrderPerFile) {
    const std::string a = File("a.jsonl"), b = File("b.jsonl");
    // A burst to two files, interleaved.
    for (int i = 0; i < 5000; ++i) {
        mv::LineWriter::Append(a, "a" + std::to_string(i));
        mv::LineWriter::Append(b, "b" + std::to_string(i));
    }
    mv::LineWriter::Flush();
    EXPECT_EQ(Lines(a), Numbered("a", 5000));
    EXPECT_EQ(Lines(b), Numbered("b", 5000));
    // Single lines with the writer given time to fall asleep between them: each
    // must wake it, or the flush after it would wait for ever.
    const std::string c = File("c.jsonl");
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        mv::LineWriter::Append(c, "c" + std::to_string(i));
        mv::LineWriter::Flush();
        EXPECT_EQ(Lines(c).size(), static_cast<size_t>(i + 1));
    }
    EXPECT_EQ(Lines(c), Numbered("c", 20));
}

TEST_F(LineWriterTest, ShutdownDrainsAndALaterLineStartsTheWriterAgain) {
    const std::string a = File("a.jsonl");
    for (int i = 0; i < 1000; ++i) mv::LineWriter::Append(a, "a" + std::to_string(i));
    mv::LineWriter::Shutdown();
    EXPECT_EQ(Lines(a), Numbered("a", 1000));
    mv::LineWriter::Append(a, "after");
    mv::LineWriter::Flush();
    const auto lines = Lines(a);
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines.back(), "after");
}

TEST_F(LineWriterTest, AFileThatCannotBeOpenedCountsItsLinesAsLost) {
    const size_t before = mv::LineWriter::Failures();
    const std::string missing = (dir / "no-such-folder" / "x.jsonl").string();
    mv::LineWriter::Append(missing, "one");
    mv::LineWriter::Append(missing, "two");
    mv::LineWriter::Flush();
    EXPECT_EQ(mv::LineWriter::Failures() - before, 2u);
}

}  // namespace

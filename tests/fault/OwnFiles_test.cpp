// What the game finds at the paths of its own files in the data folder: a field
// of the wrong type, a named pipe nobody writes or reads, a link to a device.
// Every launch ends by itself, passes its script, and keeps what it could not
// use aside as NAME.damaged (or leaves a settings file alone with a message).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {
// Into the lobby (the reminder is scheduled, analytics written, the id read); the
// dump on stdout carries the log (the game's log switch is off by then).
const char kLaunch[] = "wait 2\ndump\nquit\n";

enum class Plant { Text, Pipe, LinkToZero };

struct Case {
    const char* file;
    Plant plant;
    std::string text;     // for Plant::Text
    bool keptAside;       // moved to NAME.damaged, or left where it is
    const char* message;  // what the log says about it
};
}  // namespace

TEST(OwnFiles, EveryLaunchEndsAndKeepsWhatItCouldNotUseAside) {
    const Case cases[] = {
        {"notifications.json", Plant::Text, R"({"notifications": [{"id": "x"}]})", true,
         "notifications.json is unreadable (\"id\" is not a whole number); kept it as notifications.json.damaged"},
        {"remote_config.json", Plant::Text, R"({"fetchTime": "yesterday"})", true,
         "remote_config.json is unreadable (\"fetchTime\" is not a number); kept it as remote_config.json.damaged"},
        {"notifications.json", Plant::Text, std::string(200000, '[') + std::string(200000, ']'), true,
         "notifications.json is unreadable (nested deeper than 64 levels)"},
        {"notifications.json", Plant::Pipe, "", true, "notifications.json is unreadable (not a regular file)"},
        {"remote_config.json", Plant::Pipe, "", true, "remote_config.json is unreadable (not a regular file)"},
        {"services.json", Plant::Pipe, "", false, "services.json is unreadable (not a regular file)"},
        {"adnetwork.json", Plant::Pipe, "", false, "adnetwork.json is unreadable (not a regular file)"},
        {"analytics.jsonl", Plant::Pipe, "", true, "analytics.jsonl was not a regular file; kept it as"},
        {"analytics_instance_id", Plant::Pipe, "", true, "analytics_instance_id was not a regular file"},
        {"analytics_instance_id", Plant::LinkToZero, "", true, "analytics_instance_id was not a regular file"},
    };
    // The launches run side by side; one that hangs is killed at the deadline.
    std::vector<std::unique_ptr<mvtest::GameProcess>> games;
    for (const Case& c : cases) {
        games.push_back(std::make_unique<mvtest::GameProcess>());
        const fs::path path = games.back()->data() / c.file;
        if (c.plant == Plant::Text) std::ofstream(path, std::ios::binary) << c.text;
        if (c.plant == Plant::Pipe) {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        }
        if (c.plant == Plant::LinkToZero) fs::create_symlink("/dev/zero", path);
        games.back()->Start(kLaunch);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const fs::path path = games[i]->data() / c.file, aside = path.string() + ".damaged";
        SCOPED_TRACE(std::string(c.file) + " case " + std::to_string(i));
        auto run = games[i]->WaitFor(120);
        ASSERT_TRUE(run) << "the launch did not end";
        EXPECT_EQ(run->signal, 0) << run->err;
        EXPECT_EQ(run->exitCode, 0) << run->err;
        const std::string logged = nlohmann::json(c.message).dump();  // as the dump writes it
        EXPECT_NE(run->out.find(logged.substr(1, logged.size() - 2)), std::string::npos) << c.message;
        const auto kept = fs::symlink_status(c.keptAside ? aside : path).type();
        const fs::file_type planted[] = {fs::file_type::regular, fs::file_type::fifo, fs::file_type::symlink};
        EXPECT_EQ(kept, planted[static_cast<int>(c.plant)]);
        if (c.plant == Plant::Text) {
            EXPECT_EQ(mvtest::ReadFile(aside), c.text);
        }
        // What the game writes there itself is a regular file again.
        if (c.keptAside && fs::exists(fs::symlink_status(path))) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        }
    }
    // A second launch on each folder starts as usual (nothing left locked or hanging).
    for (size_t i = 0; i < std::size(cases); ++i) games[i]->Start(kLaunch);
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto run = games[i]->WaitFor(120);
        ASSERT_TRUE(run) << cases[i].file << " case " << i << ": the second launch did not end";
        EXPECT_EQ(run->exitCode, 0) << cases[i].file << " case " << i << "\n" << run->err;
    }
}

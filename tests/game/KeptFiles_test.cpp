// The files the services keep in the data folder: a damaged one (a field of the
// wrong type, nesting past the limit, ids past the integer range) is kept aside
// and the service starts fresh; a save the disk refuses leaves the old file
// whole; ids at the integer limit go round safely; a flood of due notifications
// shows a few on the desktop and folds the rest.
#include <algorithm>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/platform/LocalNotifications.h"
#include "game/services/RemoteConfigService.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class KeptFilesTest : public mvtest::ServicesTest {
protected:
    std::string Text(const std::string& name) { return mvtest::ReadFile(dataDir / name); }
    void Put(const std::string& name, const std::string& text) {
        std::ofstream(dataDir / name, std::ios::binary) << text;
    }
    // Runs save in a child whose files may not grow past a few bytes, as on a full
    // disk: the write fails (EFBIG) where a full disk fails with ENOSPC.
    void SaveOnAFullDisk(const std::function<void()>& save) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
            save();
            _exit(mv::Debug::Contains("could not be written") ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    }
};

struct DamagedCase {
    const char* file;
    std::string text;
};

TEST_F(KeptFilesTest, ADamagedFileIsKeptAsideAndTheServiceStartsFresh) {
    const DamagedCase cases[] = {
        {"notifications.json", R"({"notifications": [{"id": "x", "fireAt": 1}]})"},
        {"notifications.json", R"({"nextId": "x"})"},
        {"notifications.json", R"({"notifications": [{"id": 4294967296}]})"},
        {"notifications.json", R"({"notifications": [{"id": 1, "fireAt": 1e300}]})"},
        {"notifications.json", R"({"channels": [{"id": "c", "importance": "high"}]})"},
        {"notifications.json", R"({"notifications": "none"})"},
        {"notifications.json", R"({"channels": [)" + Deep(200000) + "]}"},
        {"remote_config.json", R"({"active": {"a": "1"}, "fetchTime": "x"})"},
        {"remote_config.json", R"({"active": {"a": "1"}, "throttledUntil": [1]})"},
        {"remote_config.json", R"({"active": "a"})"},
        {"remote_config.json", R"({"active": {"a": "1"}, "fetched": {"b": )" + Deep(200000) + "}}"},
        {"remote_config.json", "[]"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::filesystem::remove(dataDir / (std::string(c.file) + ".damaged"));
        Put(c.file, c.text);
        mv::Debug::ClearMessages();
        mv::LocalNotifications::Reset();
        RemoteConfigService::Reset();
        EXPECT_TRUE(mv::LocalNotifications::All().empty());
        EXPECT_TRUE(RemoteConfigService::ActiveValues().empty());
        EXPECT_TRUE(mv::Debug::Contains(std::string(c.file) + " is unreadable ("));
        EXPECT_EQ(Text(std::string(c.file) + ".damaged"), c.text);
        EXPECT_FALSE(std::filesystem::exists(dataDir / c.file));
    }
}

TEST_F(KeptFilesTest, NotificationIdsGoRoundAtTheIntegerLimit) {
    const std::string later = R"("fireAt": 99999999999, "status": "scheduled")";
    struct Case {
        std::string file;
        std::vector<int> kept;  // the ids in the file
        std::vector<int> sent;  // the ids the next sends get
    } cases[] = {
        {R"({"nextId": 2147483647})", {}, {INT_MAX, 1, 2}},
        {R"({"nextId": 2147483647, "notifications": [{"id": 2147483647, )" + later + "}]}", {INT_MAX}, {1, 2}},
        {R"({"notifications": [{"id": 2147483647, )" + later + R"(}, {"id": 1, )" + later + "}]}", {INT_MAX, 1}, {2, 3}},
        {R"({"nextId": -5, "notifications": [{"id": 3, )" + later + "}]}", {3}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Put("notifications.json", c.file);
        mv::LocalNotifications::Reset();
        for (int id : c.sent) EXPECT_EQ(mv::LocalNotifications::Send({"t", "x", "", "", 99999999999}, "c"), id);
        // The file says so too: the next run goes on from there.
        mv::LocalNotifications::Reset();
        std::vector<int> ids, expected = c.kept;
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        for (const auto& n : mv::LocalNotifications::All()) ids.push_back(n.id);
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(KeptFilesTest, ASaveTheDiskRefusesLeavesTheOldFileWhole) {
    struct Case {
        const char* file;
        std::function<void()> keep;  // the file as an earlier run left it
        std::function<void()> save;  // a later save of other content
    } cases[] = {
        {"notifications.json", [] { mv::LocalNotifications::Send({"kept", "x", "", "", 99999999999}, "c"); },
         [] { mv::LocalNotifications::Send({"lost", "x", "", "", 99999999999}, "c"); }},
        {"remote_config.json",
         [this] { Put("remote_config.json", R"({"active": {"a": "1"}, "fetched": {"a": "2"}, "fetchTime": 5})"); },
         [] {
             RemoteConfigService::Reset();
             RemoteConfigService::ActivateAsync(nullptr);  // the fetched values become the kept ones
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        c.keep();
        const std::string before = Text(c.file);
        ASSERT_FALSE(before.empty());
        SaveOnAFullDisk(c.save);
        EXPECT_EQ(Text(c.file), before);
        EXPECT_FALSE(std::filesystem::exists(dataDir / (std::string(c.file) + ".tmp")));
    }
    // With room on the disk the same save goes through.
    RemoteConfigService::Reset();
    RemoteConfigService::ActivateAsync(nullptr);
    EXPECT_NE(Text("remote_config.json").find(R"("a": "2")"), std::string::npos);
}

// A fake notify-send on the PATH records what the desktop would show.
TEST_F(KeptFilesTest, ManyDueNotificationsShowAFewAndFoldTheRest) {
    const std::filesystem::path bin = dataDir / "bin", shown = dataDir / "shown.txt";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "notify-send") << "#!/bin/sh\necho \"$2|$3\" >> '" << shown.string() << "'\n";
    std::filesystem::permissions(bin / "notify-send", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const char* oldBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string keptBus = oldBus ? oldBus : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    mv::Reachability::SetHeadless(false);

    const int64_t past = mv::LocalNotifications::NowSeconds() - 60;
    for (int i = 0; i < 40; ++i) mv::LocalNotifications::Send({"n" + std::to_string(i), "x", "", "", past}, "c");
    EXPECT_EQ(mv::LocalNotifications::DeliverDue(), 40);
    // The programs started write their lines at once; a second more lets any late one show.
    auto read = [&] {
        std::vector<std::string> out;
        std::ifstream in(shown);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    };
    for (int i = 0; i < 50 && read().size() < mv::LocalNotifications::kShownAtOnce; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The programs run side by side: their lines come in any order.
    std::vector<std::string> lines = read();
    std::sort(lines.begin(), lines.end());
    setenv("PATH", oldPath.c_str(), 1);
    if (oldBus) setenv("DBUS_SESSION_BUS_ADDRESS", keptBus.c_str(), 1);
    else unsetenv("DBUS_SESSION_BUS_ADDRESS");

    ASSERT_EQ(lines.size(), mv::LocalNotifications::kShownAtOnce);
    EXPECT_EQ(lines, (std::vector<std::string>{"Moonvale|38 more notifications", "n0|x", "n1|x"}));
    for (const auto& n : mv::LocalNotifications::All()) EXPECT_TRUE(n.delivered) << n.id;
}

// The server's answer nested 200,000 deep: refused before anything writes it out again.
TEST_F(KeptFilesTest, ADeepServerAnswerIsRefused) {
    mvtest::LocalHttpServer server;
    server.Respond(200, R"({"a": )" + Deep(200000) + "}");
    ServicesConfig::SetRemoteConfigOverride(server.url());
    ZephalRemoteConfig::RemoteConfigFirebaseInit();
    ZephalRemoteConfig::FetchData();
    ASSERT_TRUE(FramesUntil([] { return mv::Debug::Contains("Fetch c") || mv::Debug::Contains("Fetch e"); }));
    EXPECT_TRUE(mv::Debug::Contains("Fetch encountered an error."));
    EXPECT_TRUE(mv::Debug::Contains("the answer is not a JSON object"));
    EXPECT_EQ(ZephalRemoteConfig::GetStringConfig("a", "default"), "default");
}

}  // namespace

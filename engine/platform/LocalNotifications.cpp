/*
 * Keeps channels and notifications in one in-memory store that mirrors a JSON file. The public
 * calls load the store on first use, and those that change it write the whole file back. A
 * notification turns from scheduled to delivered in DeliverDue, which runs from a once-a-second
 * engine module and also from channel registration and status queries. Desktop popups are child
 * processes whose pids stay in the store until they are reaped.
 */
#include "engine/platform/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Reachability.h"

extern char** environ;

namespace mv {
namespace {

const char* const kFile = "notifications.json";

struct Store {
    bool loaded = false;
    std::string path;
    std::vector<NotificationChannel> channels;
    std::vector<StoredNotification> items;
    int nextId = 1;
    // Not written to the file, since pids mean nothing to a later run.
    std::vector<pid_t> shown;  // notify-send children still to reap
};
Store& S() {
    static Store s;
    return s;
}

nlohmann::json ToJson(const StoredNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.content.title},
            {"text", n.content.text},
            {"smallIcon", n.content.smallIcon},
            {"largeIcon", n.content.largeIcon},
            {"fireAt", n.content.fireAt},
            {"status", n.delivered ? "delivered" : "scheduled"}};
}

// Missing keys fall back to the defaults given here; an entry without a status counts as
// scheduled.
StoredNotification FromJson(const nlohmann::json& j) {
    StoredNotification n;
    n.id = j.value("id", 0);
    n.channel = j.value("channel", "");
    n.content.title = j.value("title", "");
    n.content.text = j.value("text", "");
    n.content.smallIcon = j.value("smallIcon", "");
    n.content.largeIcon = j.value("largeIcon", "");
    n.content.fireAt = j.value("fireAt", int64_t{0});
    n.delivered = j.value("status", "") == "delivered";
    return n;
}

void Save() {
    Store& s = S();
    // The path is empty before the first Load and when the data folder gives none; there is
    // nowhere to write then.
    if (s.path.empty()) return;
    nlohmann::json channels = nlohmann::json::array(), items = nlohmann::json::array();
    for (const auto& c : s.channels)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& n : s.items) items.push_back(ToJson(n));
    nlohmann::json j = {{"channels", channels}, {"notifications", items}, {"nextId", s.nextId}};
    // The text goes to a side file that is then renamed over the real one, so a crash in the
    // middle of writing leaves the previous file whole.
    const std::string tmp = s.path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << j.dump(2) << "\n";
        if (!out) {
            Debug::LogError("notifications.json could not be written");
            return;
        }
    }
    if (std::rename(tmp.c_str(), s.path.c_str()) != 0) Debug::LogError("notifications.json could not be replaced");
}

// Reads the file once per data folder; a damaged one is kept aside, not lost.
void Load() {
    Store& s = S();
    const std::string path = DataFolder::Path(kFile);
    // The path is asked for on each call, so a changed data folder drops the old store and reads
    // the new file.
    if (s.loaded && s.path == path) return;
    s = Store{};
    s.loaded = true;
    s.path = path;
    if (path.empty()) return;
    std::ifstream in(path);
    if (!in) return;
    // With exceptions turned off, a syntax error yields a discarded value, which the object test
    // below catches along with valid JSON of another kind.
    auto j = nlohmann::json::parse(in, nullptr, false);
    in.close();
    if (!j.is_object()) {
        std::rename(path.c_str(), (path + ".damaged").c_str());
        Debug::LogWarning("notifications.json was unreadable; kept it as notifications.json.damaged");
        return;
    }
    for (const auto& c : j.value("channels", nlohmann::json::array()))
        if (c.is_object())
            s.channels.push_back({c.value("id", ""), c.value("name", ""), c.value("description", ""), c.value("importance", 3)});
    for (const auto& n : j.value("notifications", nlohmann::json::array()))
        if (n.is_object()) s.items.push_back(FromJson(n));
    int maxId = 0;
    for (const auto& n : s.items) maxId = std::max(maxId, n.id);
    // The larger of the two wins. A saved nextId of 9 with ids up to 6 stays 9, so cancelled ids 7
    // and 8 don't come back; a missing nextId with ids up to 6 gives 7.
    s.nextId = std::max(j.value("nextId", 1), maxId + 1);
}

// Loads as a side effect, so the methods that begin with this check can use S() directly
// afterwards.
bool Available() {
    Load();
    return !S().path.empty();
}

// The pointer leads into the items vector and holds only until an item is added or removed.
StoredNotification* Find(int id) {
    for (auto& n : S().items)
        if (n.id == id) return &n;
    return nullptr;
}

// A desktop session shows it too; headless runs never do.
void Show(const StoredNotification& n) {
    if (Reachability::Headless() || !std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    std::string app = "--app-name=Moonvale";
    // The spawn call wants a null-terminated array of non-const char pointers, hence the casts;
    // the strings outlive the call.
    std::vector<char*> argv = {const_cast<char*>("notify-send"), app.data(), const_cast<char*>(n.content.title.c_str()),
                               const_cast<char*>(n.content.text.c_str()), nullptr};
    pid_t pid = 0;
    // Arguments go straight to the program: no shell sees the texts.
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) == 0) S().shown.push_back(pid);
}

// With WNOHANG waitpid returns 0 only while the child still runs. An exited child gives its pid
// and an unknown one -1, and both leave the list. Without this, finished children would stay
// behind as zombies.
void ReapShown() {
    auto& shown = S().shown;
    std::erase_if(shown, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Delivers due notifications once a second of real time while the engine runs.
class DeliveryModule : public EngineModule {
public:
    void OnFrameStart() override {
        elapsed_ += Engine::Get().unscaledDeltaTime();
        if (elapsed_ < 1.f) return;
        elapsed_ = 0;
        LocalNotifications::DeliverDue();
        ReapShown();
    }

private:
    float elapsed_ = 0;
};

// Without an engine there is no timer, and due notifications are delivered only when a call here
// reaches DeliverDue.
void EnsureDelivery() {
    if (Engine::Exists()) Engine::Get().Module<DeliveryModule>();
}

}  // namespace

int64_t LocalNotifications::NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::Now().time_since_epoch()).count();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (!Available()) return;
    EnsureDelivery();
    auto& cs = S().channels;
    auto it = std::find_if(cs.begin(), cs.end(), [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Registering a known id again replaces its name, description and importance, so repeated
    // registration adds no duplicates.
    if (it != cs.end()) *it = channel;
    else cs.push_back(channel);
    Save();
    DeliverDue();
}

int LocalNotifications::Send(const LocalNotification& n, const std::string& channel) {
    if (!Available()) return 0;
    EnsureDelivery();
    // The id is used up here and the raised nextId is saved with the item. A fire time already
    // past still starts as scheduled and waits for the next DeliverDue.
    StoredNotification stored{S().nextId++, channel, n, false};
    S().items.push_back(stored);
    Save();
    return stored.id;
}

bool LocalNotifications::Update(const LocalNotification& n, int id, const std::string& channel) {
    if (!Available()) return false;
    StoredNotification* found = Find(id);
    // A delivered notification can't be changed or scheduled again; a new one has to be sent.
    if (!found || found->delivered) return false;
    found->channel = channel;
    found->content = n;
    Save();
    return true;
}

NotificationStatus LocalNotifications::Status(int id) {
    if (!Available()) return NotificationStatus::Unavailable;
    // Runs before the lookup, so a notification whose time has passed is not reported as still
    // scheduled.
    DeliverDue();
    const StoredNotification* n = Find(id);
    if (!n) return NotificationStatus::Unknown;
    return n->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
    if (!Available()) return;
    // Removes delivered entries as well as scheduled ones, and writes the file only if something
    // was removed.
    if (std::erase_if(S().items, [id](const StoredNotification& n) { return n.id == id; })) Save();
}

int LocalNotifications::DeliverDue() {
    if (!Available()) return 0;
    const int64_t now = NowSeconds();
    int count = 0;
    for (auto& n : S().items) {
        // A fire time equal to now is due: at 100, entries for 99 and 100 go out and 101 waits.
        if (n.delivered || n.content.fireAt > now) continue;
        // Marked whether or not a popup appears, so headless runs deliver in the same way and
        // nothing is shown twice.
        n.delivered = true;
        ++count;
        Show(n);
    }
    if (count) Save();
    return count;
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    Load();
    return S().channels;
}

std::vector<StoredNotification> LocalNotifications::All() {
    Load();
    return S().items;
}

void LocalNotifications::Reset() {
    // Must come before the store is replaced, because the list of pids goes with it.
    ReapShown();
    S() = Store{};
}

}  // namespace mv

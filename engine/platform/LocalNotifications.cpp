/*
 * Keeps notifications and their channels in one in-memory Store that mirrors a JSON file in the
 * data folder, and marks each notification delivered once its time has come. Functions that use
 * the store call Load first, and changes are followed by Save, which rewrites the whole file.
 * DeliverDue does the delivering; DeliveryModule, RegisterChannel and Status call it. Delivered
 * entries stay until cancelled. The store has no lock, so its callers must stay on one thread.
 */
#include "engine/platform/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OwnFile.h"
#include "engine/platform/Reachability.h"

extern char** environ;

namespace mv {
namespace {

const char* const kFile = "notifications.json";

// An empty path means no data folder is set; Available then reports false and Save does nothing.
struct Store {
    bool loaded = false;
    std::string path;
    std::vector<NotificationChannel> channels;
    std::vector<StoredNotification> items;
    int nextId = 1;
    std::vector<pid_t> shown;  // notify-send children still to reap
};
Store& S() {
    static Store s;
    return s;
}

// The keys and the "delivered" text must match what FromJson reads, or saved entries lose those
// values on the next load.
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

// The id after id: from 1 up to the largest int, then round again from 1.
int After(int id) { return id < 1 || id == INT_MAX ? 1 : id + 1; }

// Missing fields take the fallbacks here: without fireAt the time is 0, so the entry is due at
// once, and any status other than "delivered" counts as scheduled.
StoredNotification FromJson(const nlohmann::json& j) {
    StoredNotification n;
    n.id = JsonField(j, "id", 0);
    n.channel = JsonField<std::string>(j, "channel", "");
    n.content.title = JsonField<std::string>(j, "title", "");
    n.content.text = JsonField<std::string>(j, "text", "");
    n.content.smallIcon = JsonField<std::string>(j, "smallIcon", "");
    n.content.largeIcon = JsonField<std::string>(j, "largeIcon", "");
    n.content.fireAt = JsonField(j, "fireAt", int64_t{0});
    n.delivered = JsonField<std::string>(j, "status", "") == "delivered";
    return n;
}

// A list of objects under key (missing: none); anything else in the list is skipped.
const nlohmann::json& ObjectList(const nlohmann::json& j, const char* key) {
    // A static empty list, so the returned reference stays valid when the key is missing.
    // Otherwise the reference points into j, which must outlive it.
    static const nlohmann::json none = nlohmann::json::array();
    auto it = j.find(key);
    if (it == j.end()) return none;
    if (!it->is_array()) throw JsonFieldError(std::string("\"") + key + "\" is not a list");
    return *it;
}

// Throws JsonFieldError on a field of the wrong type, so one bad entry rejects the whole file.
NotificationFile FromFileJson(const nlohmann::json& j) {
    if (!j.is_object()) throw JsonFieldError("not a JSON object");
    NotificationFile f;
    for (const auto& c : ObjectList(j, "channels"))
        if (c.is_object())
            f.channels.push_back({JsonField<std::string>(c, "id", ""), JsonField<std::string>(c, "name", ""),
                                  JsonField<std::string>(c, "description", ""), JsonField(c, "importance", 3)});
    for (const auto& n : ObjectList(j, "notifications"))
        if (n.is_object()) f.items.push_back(FromJson(n));
    // The counter is moved past the largest id in the file: ids 4 and 9 with nextId 5 give 10. If
    // the largest is INT_MAX it becomes 1, and Send then skips ids in use.
    int maxId = 0;
    for (const auto& n : f.items) maxId = std::max(maxId, n.id);
    f.nextId = std::max(JsonField(j, "nextId", 1), 1);
    if (maxId >= f.nextId) f.nextId = After(maxId);
    return f;
}

void Save() {
    Store& s = S();
    if (s.path.empty()) return;
    nlohmann::json channels = nlohmann::json::array(), items = nlohmann::json::array();
    for (const auto& c : s.channels)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& n : s.items) items.push_back(ToJson(n));
    nlohmann::json j = {{"channels", channels}, {"notifications", items}, {"nextId", s.nextId}};
    std::string why;
    if (!OwnFile::WriteAtomically(s.path, j.dump(2) + "\n", &why))
        Debug::LogError("notifications.json could not be written (" + why + "); the file kept is the one before");
}

// Reads the file once per data folder; a damaged one (not a regular file, not
// JSON, a field of the wrong type) is kept aside, not lost, and the store starts empty.
void Load() {
    Store& s = S();
    const std::string path = DataFolder::Path(kFile);
    // A changed data folder makes the paths differ, so the store is read again from the new place.
    if (s.loaded && s.path == path) return;
    s = Store{};
    // Set before reading, so a file that fails to load is not tried again on every call.
    s.loaded = true;
    s.path = path;
    if (path.empty()) return;
    // Parsed into a local first, so a file that fails halfway leaves nothing in the store.
    NotificationFile f;
    std::string problem;
    if (OwnFile::LoadJson(path, OwnFile::IfDamaged::KeepAside, [&](const nlohmann::json& j) { f = FromFileJson(j); },
                          problem)) {
        s.channels = std::move(f.channels);
        s.items = std::move(f.items);
        s.nextId = f.nextId;
    } else if (!problem.empty()) {
        Debug::LogWarning(problem);
    }
}

bool Available() {
    Load();
    return !S().path.empty();
}

// The pointer is into the items vector, so it holds only until an item is added or removed.
StoredNotification* Find(int id) {
    for (auto& n : S().items)
        if (n.id == id) return &n;
    return nullptr;
}

// A desktop session shows it too; headless runs never do.
void Show(const std::string& title, const std::string& text) {
    if (Reachability::Headless() || !std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    std::string app = "--app-name=Moonvale";
    // The list must end in a null pointer. The child gets this process's environment, which holds
    // the session bus address checked above.
    std::vector<char*> argv = {const_cast<char*>("notify-send"), app.data(), const_cast<char*>(title.c_str()),
                               const_cast<char*>(text.c_str()), nullptr};
    pid_t pid = 0;
    // Arguments go straight to the program: no shell sees the texts.
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) == 0) S().shown.push_back(pid);
}

void ReapShown() {
    auto& shown = S().shown;
    // waitpid gives 0 while the child still runs, so that one is kept; a reaped child or an error
    // drops the entry. WNOHANG keeps the frame from waiting.
    std::erase_if(shown, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Delivers due notifications once a second of real time while the engine runs.
class DeliveryModule : public EngineModule {
public:
    // Unscaled time keeps the pace when game time is slowed or stopped. The sum restarts at 0, so
    // one 5-second frame causes one round, not five.
    void OnFrameStart() override {
        elapsed_ += Engine::Get().unscaledDeltaTime();
        if (elapsed_ < 1.f) return;
        elapsed_ = 0;
        LocalNotifications::DeliverDue();
        // DeliverDue returns before its own reaping when no data folder is set, so finished
        // children are collected here as well.
        ReapShown();
    }

private:
    float elapsed_ = 0;
};

// Only RegisterChannel and Send ask for the module. Without an engine, due entries wait for a
// direct call such as Status.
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
    // Registering a known id again replaces its name, description and importance instead of adding
    // a second entry.
    if (it != cs.end()) *it = channel;
    else cs.push_back(channel);
    Save();
    // Entries that came due while the game was not running can go out here, without waiting for
    // the first tick.
    DeliverDue();
}

// Returns 0 when nothing could be stored. A time already past is not delivered here but in the
// next DeliverDue round.
int LocalNotifications::Send(const LocalNotification& n, const std::string& channel) {
    if (!Available()) return 0;
    EnsureDelivery();
    // Never an id still kept, whatever the counter says after it went round.
    int id = S().nextId;
    while (Find(id)) id = After(id);
    // Moved on before Save, so the file holds the next id and a restart does not hand out this one
    // again.
    S().nextId = After(id);
    StoredNotification stored{id, channel, n, false};
    S().items.push_back(stored);
    Save();
    return stored.id;
}

bool LocalNotifications::Update(const LocalNotification& n, int id, const std::string& channel) {
    if (!Available()) return false;
    StoredNotification* found = Find(id);
    // A delivered entry can no longer be changed; the caller gets false, as for an unknown id.
    if (!found || found->delivered) return false;
    found->channel = channel;
    found->content = n;
    Save();
    return true;
}

NotificationStatus LocalNotifications::Status(int id) {
    if (!Available()) return NotificationStatus::Unavailable;
    // Runs first so the answer fits the present moment, even between two ticks of the module.
    DeliverDue();
    const StoredNotification* n = Find(id);
    if (!n) return NotificationStatus::Unknown;
    return n->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Cancel(int id) {
    if (!Available()) return;
    // Removes delivered entries as well as scheduled ones; an unknown id leaves the file
    // untouched.
    if (std::erase_if(S().items, [id](const StoredNotification& n) { return n.id == id; })) Save();
}

// Leaves the store alone. Text that is not JSON and fields of the wrong type both end in
// JsonFieldError.
NotificationFile LocalNotifications::ParseFile(std::string_view text) {
    std::string why;
    auto j = ParseBoundedJson(text, &why);
    if (!j) throw JsonFieldError(why);
    return FromFileJson(*j);
}

int LocalNotifications::DeliverDue() {
    if (!Available()) return 0;
    const int64_t now = NowSeconds();
    // These pointers into items stay valid because nothing below adds or removes an item.
    std::vector<const StoredNotification*> due;
    for (auto& n : S().items) {
        if (n.delivered || n.content.fireAt > now) continue;
        n.delivered = true;
        due.push_back(&n);
    }
    // A long absence can make many due at once: a few are shown, the rest folded
    // into one, so one round never starts more than kShownAtOnce programs.
    ReapShown();
    // The summary takes one of the allowed places. If kShownAtOnce were 3, 3 due would be shown
    // singly, while 10 due would give 2 single ones and "8 more notifications".
    const size_t single = due.size() <= kShownAtOnce ? due.size() : kShownAtOnce - 1;
    for (size_t i = 0; i < single; ++i) Show(due[i]->content.title, due[i]->content.text);
    if (single < due.size()) Show("Moonvale", std::to_string(due.size() - single) + " more notifications");
    const int count = static_cast<int>(due.size());
    // One Save covers the whole round, and a round with nothing due writes nothing.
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

// Clears only the memory; the file stays, and the next call that loads reads it again.
void LocalNotifications::Reset() {
    ReapShown();
    S() = Store{};
}

}  // namespace mv

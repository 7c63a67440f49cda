#include "engine/prefs/PlayerPrefs.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/UnsavedChanges.h"

namespace mv {
namespace fs = std::filesystem;

namespace {
const char* const kFileName = "prefs.db";
const char* const kLockName = "prefs.lock";

struct Store {
    PrefsDatabase db;
    DataDirLock lock;
    UnsavedChanges unsaved;
    bool warnedClosed = false;  // one error per closed spell, not one per set
    std::string saveError;      // the first refused set of this run
    std::function<void(const std::string&)> onSaveFailed;
    std::chrono::steady_clock::time_point lastRefusal{};
    double retryInterval = 1.0;
    bool grouping = false;                       // inside Together, in one transaction
    std::vector<std::function<void()>> grouped;  // how to keep each change of the group
};
Store& S() {
    static Store s;
    return s;
}

// Writes before Open (or after a failed one) are lost: say so once.
bool WritableOrWarn(const std::string& key) {
    if (S().db.isOpen()) return true;
    if (!S().warnedClosed) {
        S().warnedClosed = true;
        Debug::LogErrorAlways("PlayerPrefs: the preference store is not open; '" + key +
                              "' and later changes are not saved");
    }
    return false;
}

void ReportRefusal(const std::string& key) {
    Store& s = S();
    const std::string reason = s.db.lastError();
    s.lastRefusal = std::chrono::steady_clock::now();
    Debug::LogErrorAlways("PlayerPrefs: could not save '" + key + "': " + reason +
                          " (kept in memory, retried with the next change)");
    if (!s.saveError.empty()) return;
    s.saveError = reason;
    if (s.onSaveFailed) s.onSaveFailed(reason);
}

bool RetryDue() {
    const Store& s = S();
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - s.lastRefusal;
    return since.count() >= s.retryInterval;
}

// Writes the kept changes first, so the file never takes a newer value before an older one
// of another key; then applies write, or keeps the change (keep) when the file refuses.
template <class Write, class Keep>
void WriteThrough(const std::string& key, Write write, Keep keep) {
    Store& s = S();
    if (!WritableOrWarn(key)) return;
    if (!s.unsaved.empty()) {
        if (!RetryDue()) return keep();
        if (!s.unsaved.WriteTo(s.db)) {
            keep();
            return ReportRefusal(key);
        }
        Debug::Log("PlayerPrefs: the changes kept in memory are saved now");
    }
    if (!write(s.db)) {
        keep();
        ReportRefusal(key);
    } else if (s.grouping) {
        s.grouped.emplace_back(keep);
    }
}

std::string TimeStamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames a damaged file (and its journal files) to "<file>.corrupt-<time>"; returns the new name.
std::optional<std::string> MoveAside(const std::string& path) {
    std::string side = path + ".corrupt-" + TimeStamp();
    for (int n = 2; fs::exists(side); ++n) side = path + ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, side, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(path + suffix)) fs::rename(path + suffix, side + suffix, ec);
    return side;
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = "PlayerPrefs: " + text;
    S().lock.Release();
    return false;
}
}  // namespace

namespace {
std::atomic<unsigned long long> g_revision{0};
}
unsigned long long PlayerPrefs::Revision() { return g_revision.load(); }

bool PlayerPrefs::Open(const std::string& dirArg, std::string* error) {
    ++g_revision;
    Close();
    const std::string dir = dirArg.empty() ? DefaultDataDir() : dirArg;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return Fail(error, "cannot create the data folder " + dir + ": " + ec.message());
    std::string why;
    if (!S().lock.Acquire(dir, kLockName, why)) return Fail(error, why);

    const std::string path = dir + "/" + kFileName;
    auto result = S().db.Open(path, why);
    if (result == PrefsDatabase::OpenResult::Corrupt) {
        auto side = MoveAside(path);
        if (!side) return Fail(error, "the preference file " + path + " is damaged (" + why + ") and cannot be moved aside");
        Debug::LogErrorAlways("PlayerPrefs: the preference file was damaged (" + why + "); kept it as " + *side +
                        " and started a fresh one");
        result = S().db.Open(path, why);
    }
    if (result != PrefsDatabase::OpenResult::Opened)
        return Fail(error, "cannot open the preference file " + path + ": " + why);
    S().warnedClosed = false;
    S().saveError.clear();
    return true;
}

void PlayerPrefs::Close() {
    ++g_revision;
    Store& s = S();
    // A last try for what the file refused so far.
    if (s.db.isOpen() && !s.unsaved.empty() && !s.unsaved.WriteTo(s.db))
        Debug::LogErrorAlways("PlayerPrefs: " + std::to_string(s.unsaved.size()) +
                              " changes could not be saved: " + s.db.lastError());
    s.unsaved = UnsavedChanges();
    s.db.Close();
    S().lock.Release();
}

bool PlayerPrefs::IsOpen() { return S().db.isOpen(); }

std::string PlayerPrefs::DefaultDataDir() {
    // XDG base directories: relative values are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/moonvale";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/moonvale";
}

namespace {
// The kept change, else the file's value converted to T. A value that is not a T and
// not a clean number is kept aside and the key cleared, so the default holds from now on.
template <class T>
T GetAs(const std::string& key, const T& defaultValue, bool (*convert)(const StoredValue&, T&)) {
    Store& s = S();
    if (!s.db.isOpen()) return defaultValue;
    PlayerPrefs::Value kept;
    switch (s.unsaved.Find(key, kept)) {
        case UnsavedChanges::Lookup::Deleted: return defaultValue;
        case UnsavedChanges::Lookup::Value: {
            T out;
            return convert(PrefsValue::FromValue(kept), out) ? out : defaultValue;
        }
        case UnsavedChanges::Lookup::Absent: break;
    }
    StoredValue v;
    if (!s.db.Get(key, v)) return defaultValue;
    T out;
    if (convert(v, out)) return out;
    Debug::LogError("PlayerPrefs: '" + key + "' holds " + PrefsValue::Describe(v) + ", not a value of its type");
    PlayerPrefs::KeepAside(key, PrefsValue::Describe(v));
    PlayerPrefs::DeleteKey(key);
    return defaultValue;
}

void SetValue(const std::string& key, const PlayerPrefs::Value& value) {
    ++g_revision;
    WriteThrough(
        key, [&](PrefsDatabase& db) { return db.Set(key, value); }, [key, value] { S().unsaved.Set(key, value); });
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int d) { return GetAs<int>(key, d, &PrefsValue::ToInt); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return GetAs<float>(key, d, &PrefsValue::ToFloat); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    return GetAs<std::string>(key, d, &PrefsValue::ToString);
}
void PlayerPrefs::SetInt(const std::string& key, int v) { SetValue(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { SetValue(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { SetValue(key, v); }

void PlayerPrefs::Together(const std::function<void()>& writes) {
    Store& s = S();
    // Nested groups join the outer one.
    if (s.grouping) return writes();
    s.grouping = s.db.isOpen() && s.unsaved.empty() && s.db.Begin();
    if (!s.grouping) return writes();
    s.grouped.clear();
    writes();
    s.grouping = false;
    if (s.db.Commit()) {
        s.grouped.clear();
        return;
    }
    // The file took none of them: keep every change of the group in memory, as a
    // refused single set is kept, so reads still see them and the next set retries.
    const std::string reason = s.db.lastError();
    s.db.Rollback();
    s.db.SetLastError(reason);
    for (auto& keep : s.grouped) keep();
    s.grouped.clear();
    ReportRefusal("a group of changes");
}

bool PlayerPrefs::HasKey(const std::string& key) {
    if (!S().db.isOpen()) return false;
    PlayerPrefs::Value kept;
    switch (S().unsaved.Find(key, kept)) {
        case UnsavedChanges::Lookup::Deleted: return false;
        case UnsavedChanges::Lookup::Value: return true;
        case UnsavedChanges::Lookup::Absent: break;
    }
    return S().db.Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    ++g_revision;
    WriteThrough(
        key, [&](PrefsDatabase& db) { return db.Delete(key); }, [key] { S().unsaved.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
    ++g_revision;
    WriteThrough(
        "*", [](PrefsDatabase& db) { return db.DeleteAll(); }, [] { S().unsaved.DeleteAll(); });
}

std::string PlayerPrefs::KeptKey(const std::string& key, int age) {
    return key + ".corrupt" + (age == 0 ? "" : "." + std::to_string(age));
}

void PlayerPrefs::KeepAside(const std::string& key, const std::string& text) {
    // Shift the older copies down one place; the oldest falls off the end.
    for (int age = kKeptCopies - 1; age > 0; --age) {
        const std::string newer = KeptKey(key, age - 1);
        if (HasKey(newer)) SetString(KeptKey(key, age), GetString(newer));
    }
    SetString(KeptKey(key, 0), text);
}

std::string PlayerPrefs::SaveError() { return S().saveError; }
size_t PlayerPrefs::UnsavedCount() { return S().unsaved.size(); }
void PlayerPrefs::SetSaveFailedHandler(std::function<void(const std::string&)> h) { S().onSaveFailed = std::move(h); }
void PlayerPrefs::SetRetryInterval(double seconds) { S().retryInterval = seconds; }

std::map<std::string, PlayerPrefs::Value> PlayerPrefs::All() {
    std::map<std::string, Value> out;
    if (!S().db.isOpen()) return out;
    for (const auto& [key, stored] : S().db.All()) {
        Value v;
        if (PrefsValue::ToValue(stored, v)) out.emplace(key, v);
    }
    S().unsaved.Overlay(out);
    return out;
}

}  // namespace mv

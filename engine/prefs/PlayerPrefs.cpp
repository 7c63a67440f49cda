#include "engine/prefs/PlayerPrefs.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PrefsDatabase.h"

namespace mv {
namespace fs = std::filesystem;

namespace {
const char* const kFileName = "prefs.db";
const char* const kLockName = "prefs.lock";

struct Store {
    PrefsDatabase db;
    DataDirLock lock;
    bool warnedClosed = false;  // one error per closed spell, not one per set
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
        Debug::LogError("PlayerPrefs: the preference store is not open; '" + key +
                        "' and later changes are not saved");
    }
    return false;
}

void ReportWriteFailure(bool ok, const std::string& key) {
    if (!ok) Debug::LogError("PlayerPrefs: could not save '" + key + "': " + S().db.lastError());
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
        Debug::LogError("PlayerPrefs: the preference file was damaged (" + why + "); kept it as " + *side +
                        " and started a fresh one");
        result = S().db.Open(path, why);
    }
    if (result != PrefsDatabase::OpenResult::Opened)
        return Fail(error, "cannot open the preference file " + path + ": " + why);
    S().warnedClosed = false;
    return true;
}

void PlayerPrefs::Close() {
    ++g_revision;
    S().db.Close();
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
template <class T>
T GetAs(const std::string& key, const T& defaultValue) {
    if (!S().db.isOpen()) return defaultValue;
    PlayerPrefs::Value v;
    if (!S().db.Get(key, v)) return defaultValue;
    const T* typed = std::get_if<T>(&v);
    return typed ? *typed : defaultValue;  // stored under another type
}

void SetValue(const std::string& key, PlayerPrefs::Value value) {
    ++g_revision;
    if (WritableOrWarn(key)) ReportWriteFailure(S().db.Set(key, value), key);
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int d) { return GetAs<int>(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return GetAs<float>(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return GetAs<std::string>(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int v) { SetValue(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { SetValue(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { SetValue(key, v); }

void PlayerPrefs::Together(const std::function<void()>& writes) {
    const bool grouped = S().db.isOpen() && S().db.Begin();
    writes();
    if (grouped && !S().db.Commit()) Debug::LogError("Preference store: grouped write failed: " + S().db.lastError());
}

bool PlayerPrefs::HasKey(const std::string& key) { return S().db.isOpen() && S().db.Has(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    ++g_revision;
    if (WritableOrWarn(key)) ReportWriteFailure(S().db.Delete(key), key);
}

void PlayerPrefs::DeleteAll() {
    ++g_revision;
    if (WritableOrWarn("*")) ReportWriteFailure(S().db.DeleteAll(), "*");
}

std::map<std::string, PlayerPrefs::Value> PlayerPrefs::All() {
    return S().db.isOpen() ? S().db.All() : std::map<std::string, Value>{};
}

}  // namespace mv

#include "engine/prefs/PlayerPrefs.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include "engine/core/Debug.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/UnsavedChanges.h"

namespace mv {
namespace fs = std::filesystem;

namespace {
const char* const kFileName = "prefs.db";

// Which file a path names, to notice the store's file deleted or replaced under it.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};
std::optional<FileId> IdOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

struct Store {
    // The file while attached; otherwise a copy in memory of what could be read of it,
    // every change kept in unsaved and the file tried again at the retry interval.
    PrefsDatabase db;
    bool attached = false;
    std::string dir, path;
    FileId fileId;
    DataDirLock lock;
    UnsavedChanges unsaved;
    bool warnedClosed = false;  // one error per closed spell, not one per set
    std::string saveError;      // the first refused set of this run
    std::function<void(const std::string&)> onSaveFailed;
    std::chrono::steady_clock::time_point lastRefusal{};
    double retryInterval = 1.0;
    bool grouping = false;        // inside Together
    bool groupInFile = false;     // the group's transaction is open and took every change so far
    UnsavedChanges::Group group;  // every change of the open group, in order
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

// Writes the kept changes, oldest group first, when a retry is due. True when none is
// left, so a new change may go to the file without overtaking an older one; tried says
// whether the file was asked.
bool CatchUp(bool& tried) {
    Store& s = S();
    if (s.unsaved.empty()) return true;
    if (!RetryDue()) return false;
    tried = true;
    if (!s.unsaved.WriteTo(s.db)) return false;
    Debug::Log("PlayerPrefs: the changes kept in memory are saved now");
    return true;
}

// Opens the file for writing, under the folder's lock; why says what stood in the way
// (inUse: another running copy holds the folder).
bool Attach(std::string& why, bool* inUse = nullptr) {
    Store& s = S();
    std::error_code ec;
    fs::create_directories(s.dir, ec);
    if (ec) {
        why = "cannot create the data folder " + s.dir + ": " + ec.message();
        return false;
    }
    if (!s.lock.held() && !s.lock.Acquire(s.dir, why, inUse)) return false;
    PrefsDatabase file;
    auto result = file.Open(s.path, why);
    if (result == PrefsDatabase::OpenResult::Corrupt) {
        auto side = MoveAside(s.path);
        if (!side) {
            why = "the preference file " + s.path + " is damaged (" + why + ") and cannot be moved aside";
            return false;
        }
        Debug::LogErrorAlways("PlayerPrefs: the preference file was damaged (" + why + "); kept it as " + *side +
                              " and started a fresh one");
        result = file.Open(s.path, why);
    }
    if (result != PrefsDatabase::OpenResult::Opened) {
        why = "cannot open the preference file " + s.path + ": " + why;
        return false;
    }
    s.fileId = IdOf(s.path).value_or(FileId{});
    s.db.Swap(file);
    s.attached = true;
    return true;
}

// The file was deleted (with its folder, say) or another put in its place: everything
// the run knows becomes one kept group that replaces the file's contents, written at once.
void Detach() {
    Store& s = S();
    UnsavedChanges::Group whole;
    whole.changes.push_back({"", std::nullopt, true});
    for (auto& [key, value] : PlayerPrefs::All()) whole.changes.push_back({key, value});
    s.unsaved = UnsavedChanges();
    s.unsaved.Add(std::move(whole));
    s.db.OpenCopy("");
    s.attached = false;
    s.lock.Release();  // the folder may be a new one now
    s.lastRefusal = {};
    Debug::LogErrorAlways("PlayerPrefs: the preference file " + s.path +
                          " is gone or was replaced; writing the whole store to it again");
}

// True when writes may go to the file: it is open and still the one at its path. A
// detached store tries the file again when a retry is due (tried says so).
bool FileReady(bool& tried) {
    Store& s = S();
    if (s.attached) {
        if (IdOf(s.path) == std::optional<FileId>(s.fileId)) return true;
        Detach();
    }
    if (!RetryDue()) return false;
    tried = true;
    std::string why;
    if (Attach(why)) {
        Debug::Log("PlayerPrefs: the preference file " + s.path + " is open for writing again");
        return true;
    }
    s.db.SetLastError(why);
    return false;
}

// The change made now: inside a group it joins the group (and its transaction while the
// file takes it); otherwise it goes to the file after the kept ones, or is kept when the
// file refuses.
void WriteThrough(const UnsavedChanges::Change& change) {
    Store& s = S();
    const std::string& key = change.all ? std::string("*") : change.key;
    if (!WritableOrWarn(key)) return;
    if (s.grouping) {
        s.group.changes.push_back(change);
        if (s.groupInFile && !change.ApplyTo(s.db)) s.groupInFile = false;  // the group is kept whole
        return;
    }
    bool tried = false;
    if (FileReady(tried) && CatchUp(tried)) {
        if (change.ApplyTo(s.db)) return;
        tried = true;
    }
    s.unsaved.Add(change);
    if (tried) ReportRefusal(key);
}

// What this run changed and the file does not hold yet: the open group, then the kept ones.
UnsavedChanges::Lookup FindKept(const std::string& key, PlayerPrefs::Value& out) {
    const Store& s = S();
    if (s.grouping)
        if (auto l = s.group.Find(key, out); l != UnsavedChanges::Lookup::Absent) return l;
    return s.unsaved.Find(key, out);
}

}  // namespace

namespace {
std::atomic<unsigned long long> g_revision{0};
}
unsigned long long PlayerPrefs::Revision() { return g_revision.load(); }

bool PlayerPrefs::Open(const std::string& dirArg, std::string* error) {
    ++g_revision;
    Close();
    Store& s = S();
    s.dir = dirArg.empty() ? DefaultDataDir() : dirArg;
    s.path = s.dir + "/" + kFileName;
    s.warnedClosed = false;
    s.saveError.clear();
    s.lastRefusal = {};
    std::string why;
    bool inUse = false;
    if (Attach(why, &inUse)) return true;
    if (inUse) {
        if (error) *error = "PlayerPrefs: " + why;
        return false;
    }
    // A full disk, a folder that cannot be written, a path too long for the database:
    // the game still starts, with what can be read, and the player hears of it at the
    // first change that cannot be saved. The lock stays if it was taken, so a second
    // copy is still refused.
    s.db.OpenCopy(s.path);
    if (!s.db.isOpen()) {
        if (error) *error = "PlayerPrefs: " + why;
        s.lock.Release();
        return false;
    }
    s.db.SetLastError(why);
    Debug::LogErrorAlways("PlayerPrefs: " + why + "; playing with the " + std::to_string(s.db.All().size()) +
                          " values that could be read, changes are kept in memory");
    return true;
}

void PlayerPrefs::Close() {
    ++g_revision;
    Store& s = S();
    // A last try for what the file refused so far (and for a file that went missing).
    if (s.db.isOpen() && (s.attached || !s.unsaved.empty())) {
        s.lastRefusal = {};
        bool tried = false;
        if (!(FileReady(tried) && CatchUp(tried)) && !s.unsaved.empty())
            Debug::LogErrorAlways("PlayerPrefs: " + std::to_string(s.unsaved.size()) +
                                  " changes could not be saved: " + s.db.lastError());
    }
    s.unsaved = UnsavedChanges();
    s.db.Close();
    s.attached = false;
    s.lock.Release();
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
    switch (FindKept(key, kept)) {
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
    WriteThrough({key, value});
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
    // Nested groups join the outer one; with no store each set warns as it would alone.
    if (s.grouping || !s.db.isOpen()) return writes();
    // The group goes to the file only after every kept change; otherwise it is kept
    // after them, whole, and written back later as one transaction of its own.
    bool tried = false;
    bool began = FileReady(tried) && CatchUp(tried);
    if (began) {
        tried = true;
        began = s.db.Begin();
    }
    s.grouping = true;
    s.groupInFile = began;
    s.group = {};
    auto finish = [&s, began, tried] {
        s.grouping = false;
        UnsavedChanges::Group group = std::move(s.group);
        s.group = {};
        if (s.groupInFile && s.db.Commit()) return;
        if (began) {
            const std::string reason = s.db.lastError();
            s.db.Rollback();
            s.db.SetLastError(reason);
        }
        if (group.empty()) return;
        // The file took none of them: every change of the group stays in memory, so
        // reads still see them and a later write retries them together.
        s.unsaved.Add(std::move(group));
        if (tried) ReportRefusal("a group of changes");
    };
    try {
        writes();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    if (!S().db.isOpen()) return false;
    PlayerPrefs::Value kept;
    switch (FindKept(key, kept)) {
        case UnsavedChanges::Lookup::Deleted: return false;
        case UnsavedChanges::Lookup::Value: return true;
        case UnsavedChanges::Lookup::Absent: break;
    }
    return S().db.Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    ++g_revision;
    WriteThrough({key, std::nullopt});
}

void PlayerPrefs::DeleteAll() {
    ++g_revision;
    WriteThrough({"", std::nullopt, true});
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
    if (S().grouping) S().group.Overlay(out);
    return out;
}

}  // namespace mv

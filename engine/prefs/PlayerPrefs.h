#pragma once
// The key/value preference store: integers, floats and texts under text keys.
// Every set is written through to SQLite (WAL) and is durable once it returns.
// A set the file refuses (read-only, locked by another program) is reported on
// stderr whatever the log switch says, kept in memory (reads see it) and retried
// with the next set.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace mv {

class PlayerPrefs {
public:
    using Value = std::variant<int, float, std::string>;

    // Opens (or creates) the store in dir. A corrupt file is moved aside and a
    // fresh one made, with an error logged. Returns false, with error set, when the
    // store cannot be used (for example when another instance holds it).
    static bool Open(const std::string& dir, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();
    // The per-user data folder used when no --data-dir is given.
    static std::string DefaultDataDir();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save() {}  // writes are already durable
    // Runs writes as one: a process killed part way keeps none of them. When the
    // file refuses the group, all of its changes are kept in memory like a refused set,
    // as one group after the changes kept before it, and later written back in that
    // order, the group again as one transaction.
    static void Together(const std::function<void()>& writes);

    // A value that cannot be read as the type asked for is kept under "KEY.corrupt"
    // (older copies move to "KEY.corrupt.1" ... up to kKeptCopies in all) before the
    // getter returns its default. KeepAside does the same for a text the game could
    // not parse.
    static constexpr int kKeptCopies = 5;
    static void KeepAside(const std::string& key, const std::string& text);
    static std::string KeptKey(const std::string& key, int age);

    // The reason of the first set of this run that the file refused ("" when none);
    // it stays set after a retry succeeds, so a run can report that saving failed.
    static std::string SaveError();
    // How many changes are held in memory, not yet in the file.
    static size_t UnsavedCount();
    // Called once a run, at the first refused set, with the reason (the game shows it).
    static void SetSaveFailedHandler(std::function<void(const std::string&)> handler);
    // While sets keep failing, the file is tried again at most this often (a locked
    // file makes each try wait); sets in between are only kept in memory.
    static void SetRetryInterval(double seconds);

    // Changes with every write, delete, open and close: a reader that keeps a
    // value may re-read it only when this moved.
    static unsigned long long Revision();

    // Everything stored, for the driver's dump.
    static std::map<std::string, Value> All();
};

}  // namespace mv

#pragma once
// The key/value preference store: integers, floats and texts under text keys.
// Every set is written through to SQLite (WAL) and is durable once it returns.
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
    // Runs writes as one: a process killed part way keeps none of them.
    static void Together(const std::function<void()>& writes);

    // Changes with every write, delete, open and close: a reader that keeps a
    // value may re-read it only when this moved.
    static unsigned long long Revision();

    // Everything stored, for the driver's dump.
    static std::map<std::string, Value> All();
};

}  // namespace mv

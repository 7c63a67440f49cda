#pragma once
// The SQLite file behind the preference store: one table (key, type, value),
// WAL journal with synchronous=NORMAL, one cached prepared statement per
// operation. Values are always bound as parameters.
#include <map>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mv {

// A value as the file holds it: the storage class SQLite reports, not the type
// column, so a value another program wrote (a float under an integer key, a
// NULL) is seen as what it is.
struct StoredValue {
    enum class Kind { Integer, Real, Text, Null };
    Kind kind = Kind::Null;
    long long integer = 0;
    double real = 0;
    std::string text;
};

class PrefsDatabase {
public:
    // How long a write waits for another program's lock before it fails.
    static constexpr int kBusyTimeoutMs = 250;

    PrefsDatabase() = default;
    ~PrefsDatabase() { Close(); }
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    enum class OpenResult { Opened, Corrupt, Failed };
    // Opens or creates the file and checks it. Corrupt when the file is not a
    // sound database (the caller moves it aside); Failed for other errors
    // (permissions, disk). error says why.
    OpenResult Open(const std::string& path, std::string& error);
    // A database in memory holding what can still be read of the file at path (nothing
    // when it cannot be read at all), for a run whose file cannot be opened for writing.
    // The file is read through SQLite's read-only modes and never changed.
    // An empty path gives an empty store.
    void OpenCopy(const std::string& path);
    // Exchanges the two connections (and their errors).
    void Swap(PrefsDatabase& other);
    void Close();
    bool isOpen() const { return db_ != nullptr; }

    // False when the key is missing.
    bool Get(const std::string& key, StoredValue& out);
    bool Set(const std::string& key, const PlayerPrefs::Value& value);
    bool Has(const std::string& key);
    bool Delete(const std::string& key);
    bool DeleteAll();
    std::map<std::string, StoredValue> All();

    const std::string& lastError() const { return lastError_; }
    void SetLastError(const std::string& text) { lastError_ = text; }

    // Groups the writes between them into one durable write (all or none).
    bool Begin();
    bool Commit();
    void Rollback();

private:
    enum Stmt { kGet, kSet, kHas, kDelete, kDeleteAll, kAll, kStmtCount };
    bool Exec(const char* sql, std::string& error);
    bool Prepare(std::string& error);
    bool Check(std::string& error);
    OpenResult Abandon(bool corrupt);
    sqlite3_stmt* Prepared(Stmt s);
    bool Run(sqlite3_stmt* st);  // steps a statement that returns no rows
    void Fail(const char* what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[kStmtCount] = {};
    std::string lastError_;
    bool checkFailed_ = false;
};

}  // namespace mv

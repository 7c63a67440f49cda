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

class PrefsDatabase {
public:
    PrefsDatabase() = default;
    ~PrefsDatabase() { Close(); }
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    enum class OpenResult { Opened, Corrupt, Failed };
    // Opens or creates the file and checks it. Corrupt when the file is not a
    // sound database (the caller moves it aside); Failed for other errors
    // (permissions, disk). error says why.
    OpenResult Open(const std::string& path, std::string& error);
    void Close();
    bool isOpen() const { return db_ != nullptr; }

    // False when the key is missing.
    bool Get(const std::string& key, PlayerPrefs::Value& out);
    bool Set(const std::string& key, const PlayerPrefs::Value& value);
    bool Has(const std::string& key);
    bool Delete(const std::string& key);
    bool DeleteAll();
    std::map<std::string, PlayerPrefs::Value> All();

    const std::string& lastError() const { return lastError_; }

    // Groups the writes between them into one durable write (all or none).
    bool Begin();
    bool Commit();

private:
    enum Stmt { kGet, kSet, kHas, kDelete, kDeleteAll, kAll, kStmtCount };
    bool Exec(const char* sql, std::string& error);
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

/*
 * Keeps a key/value table in a SQLite connection and reports each failure as a result plus a text.
 * Open sets up the connection, checks the file, makes the table and prepares the statements; a
 * failure on that path goes through Abandon, which closes the connection and sorts the failure
 * into Corrupt or Failed. Later operations share the cached statements, each borrowed through a
 * StmtScope that resets it on return. OpenCopy fills the same table in memory from a file it only
 * reads, and Swap can then exchange that connection with another object's.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace mv {
namespace {
// The type column holds the index of the value's alternative in PlayerPrefs::Value
// (kept for tools that read the file; reads go by the value's storage class).

// The value column has no declared type, so SQLite keeps what is bound as is.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Indexed by the Stmt enum, so the order here must match it. Get reads the value from column 1 and
// All from column 2, so the column order matters too.
const char* const kStatements[] = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, type, value FROM prefs ORDER BY key",
};

void BindText(sqlite3_stmt* st, int index, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so s need not outlive the call.
    sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* st, int col) {
    // SQLite gives a null pointer for an empty value as well as for NULL, hence the test below; an
    // empty text comes back as "".
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

StoredValue ColumnValue(sqlite3_stmt* st, int col) {
    StoredValue v;
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER: v.kind = StoredValue::Kind::Integer; v.integer = sqlite3_column_int64(st, col); break;
        case SQLITE_FLOAT: v.kind = StoredValue::Kind::Real; v.real = sqlite3_column_double(st, col); break;
        case SQLITE_NULL: v.kind = StoredValue::Kind::Null; break;
        default: v.kind = StoredValue::Kind::Text; v.text = ColumnText(st, col); break;  // text or blob
    }
    return v;
}

// Resets a cached statement on every way out of an operation.
struct StmtScope {
    // Null when Prepared failed. Without the reset, a read that stopped at its first row would
    // keep its read transaction open. The scope ends after the result is copied and Fail has taken
    // its message.
    sqlite3_stmt* st;
    ~StmtScope() {
        if (st) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    }
};
}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path, std::string& error) {
    Close();
    checkFailed_ = false;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle that holds the message and must be closed,
        // which Abandon does.
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return Abandon(false);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another program holding a write lock is waited for briefly before a write fails.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The first read of a file that is not a database fails here with "file is not a database".
    if (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=NORMAL", error) ||
        !Check(error) || !Exec(kSchema, error))
        return Abandon(true);
    // Preparing everything now makes a table with missing columns fail the open instead of a later
    // read or write.
    if (!Prepare(error)) return Abandon(true);
    return OpenResult::Opened;
}

bool PrefsDatabase::Prepare(std::string& error) {
    for (int s = 0; s < kStmtCount; ++s) {
        if (!Prepared(static_cast<Stmt>(s))) {
            error = lastError_;  // a "prefs" table of another shape
            return false;
        }
    }
    return true;
}

namespace {
// "file:" URI of a path, for the open modes only a URI can ask for.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        // These characters have a meaning in a URI: "a#b" with "mode=ro" becomes
        // "file:a%23b?mode=ro".
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789abcdef";
            uri += '%';
            uri += hex[(c >> 4) & 0xf];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Copies the rows of the file's table into dest's (as they are, whatever their type);
// false when the file cannot be read.
bool CopyFrom(sqlite3* dest, const std::string& uri) {
    sqlite3* src = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    // The chain stops at the first failure and leaves the later pointers null, which the finalize
    // and close calls below accept.
    bool ok = sqlite3_open_v2(uri.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(src, "SELECT key, type, value FROM prefs", -1, &read, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(dest, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                                 &write, nullptr) == SQLITE_OK &&
              sqlite3_exec(dest, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(read)) == SQLITE_ROW) {
        // Result columns count from 0 and parameters from 1.
        for (int c = 0; c < 3; ++c) sqlite3_bind_value(write, c + 1, sqlite3_column_value(read, c));
        ok = sqlite3_step(write) == SQLITE_DONE;
        sqlite3_reset(write);
    }
    // A loop ended by a read error is a failure too. The rollback then drops the rows copied so
    // far, so a second attempt starts from an empty table.
    ok = ok && rc == SQLITE_DONE;
    sqlite3_exec(dest, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_finalize(write);
    sqlite3_finalize(read);
    sqlite3_close(src);
    return ok;
}
}  // namespace

void PrefsDatabase::OpenCopy(const std::string& path) {
    Close();
    std::string error;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(":memory:", &db_, flags, nullptr) != SQLITE_OK || !Exec(kSchema, error)) {
        Close();
        return;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Read-only first (it sees the journal's latest changes); immutable when even that
    // needs what the folder refuses (creating the shared-memory file, say).
    if (!path.empty() && !CopyFrom(db_, FileUri(path, "mode=ro"))) CopyFrom(db_, FileUri(path, "immutable=1"));
    if (!Prepare(error)) Close();
}

void PrefsDatabase::Swap(PrefsDatabase& other) {
    // Statements belong to the connection that prepared them, so both must move together.
    std::swap(db_, other.db_);
    std::swap(stmts_, other.stmts_);
    std::swap(lastError_, other.lastError_);
    std::swap(checkFailed_, other.checkFailed_);
}

PrefsDatabase::OpenResult PrefsDatabase::Abandon(bool mayBeCorrupt) {
    // The code is read before Close discards the handle. The mask cuts an extended code to its
    // primary one: 267 & 0xff is 11, SQLITE_CORRUPT. checkFailed_ is needed because quick_check
    // reports damage as ordinary rows, not as an error code. SQLITE_ERROR counts as corrupt to
    // cover a table of the wrong shape; a busy file gives Failed.
    const int code = db_ ? (sqlite3_extended_errcode(db_) & 0xff) : SQLITE_NOMEM;
    const bool corrupt = mayBeCorrupt && (checkFailed_ || code == SQLITE_NOTADB || code == SQLITE_CORRUPT ||
                                          code == SQLITE_ERROR);
    Close();
    return corrupt ? OpenResult::Corrupt : OpenResult::Failed;
}

void PrefsDatabase::Close() {
    // Statements go first, since sqlite3_close refuses a connection that still has some. Clearing
    // the pointers lets Close run again, as Open and the destructor do.
    for (auto*& st : stmts_) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsDatabase::Begin() {
    std::string error;
    // IMMEDIATE takes the write lock here, so a file locked by another program fails before any
    // change of the group is applied.
    if (db_ && Exec("BEGIN IMMEDIATE", error)) return true;
    lastError_ = error;
    return false;
}

bool PrefsDatabase::Commit() {
    std::string error;
    if (db_ && Exec("COMMIT", error)) return true;
    lastError_ = error;
    return false;
}

void PrefsDatabase::Rollback() {
    std::string error;
    // The error is dropped: SQLite may already have ended the transaction itself, and lastError_
    // keeps the reason of the write that failed.
    if (db_) Exec("ROLLBACK", error);
}

bool PrefsDatabase::Exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : sqlite3_errmsg(db_);
    sqlite3_free(msg);
    return false;
}

bool PrefsDatabase::Check(std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    std::string result;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) result += ColumnText(st, 0);
    // A failed step leaves its code on the connection for Abandon to read; only a completed check
    // with findings sets checkFailed_.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    else if (result != "ok") {
        error = "integrity check failed: " + result;
        checkFailed_ = true;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE && result == "ok";
}

sqlite3_stmt* PrefsDatabase::Prepared(Stmt s) {
    if (!db_) return nullptr;
    if (!stmts_[s] &&
        sqlite3_prepare_v3(db_, kStatements[s], -1, SQLITE_PREPARE_PERSISTENT, &stmts_[s], nullptr) != SQLITE_OK)
        Fail("prepare");
    return stmts_[s];
}

void PrefsDatabase::Fail(const char* what) {
    // sqlite3_errmsg describes the latest call on the connection, so call this right after the
    // failure.
    lastError_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
}

bool PrefsDatabase::Run(sqlite3_stmt* st) {
    if (sqlite3_step(st) == SQLITE_DONE) return true;
    Fail("write");
    return false;
}

// False means missing or unreadable, and out is then untouched; only a read error sets lastError_.
bool PrefsDatabase::Get(const std::string& key, StoredValue& out) {
    StmtScope scope{Prepared(kGet)};
    if (!scope.st) return false;
    BindText(scope.st, 1, key);
    const int rc = sqlite3_step(scope.st);
    if (rc == SQLITE_ROW) {
        out = ColumnValue(scope.st, 1);
        return true;
    }
    if (rc != SQLITE_DONE) Fail("read");
    return false;
}

bool PrefsDatabase::Set(const std::string& key, const PlayerPrefs::Value& value) {
    StmtScope scope{Prepared(kSet)};
    if (!scope.st) return false;
    BindText(scope.st, 1, key);
    // The index is 0 for int, 1 for float and 2 for text, so reordering the variant would change
    // what the column means.
    sqlite3_bind_int(scope.st, 2, static_cast<int>(value.index()));
    if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(scope.st, 3, *i);
    else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(scope.st, 3, *f);
    else BindText(scope.st, 3, std::get<std::string>(value));
    // Between Begin and Commit the write joins that transaction instead.
    return Run(scope.st);  // autocommit: one transaction per set
}

bool PrefsDatabase::Has(const std::string& key) {
    StmtScope scope{Prepared(kHas)};
    if (!scope.st) return false;
    BindText(scope.st, 1, key);
    // A row whose value is NULL still counts as present.
    return sqlite3_step(scope.st) == SQLITE_ROW;
}

bool PrefsDatabase::Delete(const std::string& key) {
    StmtScope scope{Prepared(kDelete)};
    if (!scope.st) return false;
    BindText(scope.st, 1, key);
    // Deleting a key that is not there also succeeds.
    return Run(scope.st);
}

bool PrefsDatabase::DeleteAll() {
    StmtScope scope{Prepared(kDeleteAll)};
    return scope.st && Run(scope.st);
}

std::map<std::string, StoredValue> PrefsDatabase::All() {
    std::map<std::string, StoredValue> out;
    StmtScope scope{Prepared(kAll)};
    if (!scope.st) return out;
    int rc;
    while ((rc = sqlite3_step(scope.st)) == SQLITE_ROW) out.emplace(ColumnText(scope.st, 0), ColumnValue(scope.st, 2));
    // After a read error the rows read so far are still returned.
    if (rc != SQLITE_DONE) Fail("read");
    return out;
}

}  // namespace mv

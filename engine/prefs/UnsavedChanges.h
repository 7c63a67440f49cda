#pragma once
// Changes the preference file refused (read-only, locked, disk full): kept in
// memory, in order, so reads still see them and the next write retries them.
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace mv {

class PrefsDatabase;

class UnsavedChanges {
public:
    enum class Lookup { Absent, Value, Deleted };

    void Set(const std::string& key, const PlayerPrefs::Value& value) { changes_[key] = value; }
    void Delete(const std::string& key) { changes_[key] = std::nullopt; }
    void DeleteAll() {
        changes_.clear();
        clearAll_ = true;
    }
    bool empty() const { return changes_.empty() && !clearAll_; }
    size_t size() const { return changes_.size() + (clearAll_ ? 1 : 0); }

    // Absent: the file decides. Deleted: the key reads as missing.
    Lookup Find(const std::string& key, PlayerPrefs::Value& out) const;
    // Lays the changes over what the file holds.
    void Overlay(std::map<std::string, PlayerPrefs::Value>& all) const;
    // Writes the changes to the file; stops at the first one it refuses (that one and
    // the rest stay kept). True when none is left.
    bool WriteTo(PrefsDatabase& db);

private:
    bool clearAll_ = false;  // a DeleteAll that did not reach the file, applied first
    std::map<std::string, std::optional<PlayerPrefs::Value>> changes_;
};

}  // namespace mv

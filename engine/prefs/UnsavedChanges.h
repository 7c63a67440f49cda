#pragma once
// Changes the preference file refused (read-only, locked, disk full): kept in
// memory so reads still see them and a later write retries them. They are kept in
// the order they were made and in the groups they were made in (a single set is a
// group of one, PlayerPrefs::Together makes larger ones), and each group is written
// back as one transaction: after any crash the file holds the history up to the end
// of some group, never a later change without an earlier one.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace mv {

class PrefsDatabase;

class UnsavedChanges {
public:
    enum class Lookup { Absent, Value, Deleted };

    // One change: a set (value), a delete (no value) or, with all, a delete of every key.
    struct Change {
        std::string key;
        std::optional<PlayerPrefs::Value> value;
        bool all = false;
        bool ApplyTo(PrefsDatabase& db) const;
    };
    // Changes that stand or fall together, in the order they were made.
    struct Group {
        std::vector<Change> changes;
        bool empty() const { return changes.empty(); }
        // The group's last word on key: Absent when it does not touch it.
        Lookup Find(const std::string& key, PlayerPrefs::Value& out) const;
        void Overlay(std::map<std::string, PlayerPrefs::Value>& all) const;
        // Applies the changes inside the caller's transaction; false at the first refusal.
        bool Apply(PrefsDatabase& db) const;
    };

    // A single change: a group of one.
    void Add(const Change& change);
    // Keeps a group after the ones already kept. A group that changes exactly the keys
    // of the last kept one replaces it (writing both at once is as consistent as
    // writing them one after the other), so a value set again and again is kept once.
    void Add(Group group);
    bool empty() const { return groups_.empty(); }
    // How many changes are kept.
    size_t size() const;

    // Absent: the file decides. Deleted: the key reads as missing.
    Lookup Find(const std::string& key, PlayerPrefs::Value& out) const;
    // Lays the changes over what the file holds.
    void Overlay(std::map<std::string, PlayerPrefs::Value>& all) const;
    // Writes the groups to the file, oldest first, each as one transaction; stops at the
    // first one the file refuses (that one and the later ones stay kept). True when none
    // is left.
    bool WriteTo(PrefsDatabase& db);

private:
    std::deque<Group> groups_;
};

}  // namespace mv

/*
 * Holds changes as a queue of groups, oldest first, and answers reads from them until they can be
 * written. Lookups walk from the newest change back and stop at the first that decides, while
 * Overlay and WriteTo replay from the oldest on, so both give the same final state. Add drops or
 * replaces groups that a new one makes needless.
 */
#include "engine/prefs/UnsavedChanges.h"

#include <algorithm>

#include "engine/prefs/PrefsDatabase.h"

namespace mv {

UnsavedChanges::Lookup UnsavedChanges::Group::Find(const std::string& key, PlayerPrefs::Value& out) const {
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        // With "delete all, then set a", a is found first as a value, while b gets here and reads
        // as deleted.
        if (it->all) return Lookup::Deleted;
        if (it->key != key) continue;
        if (!it->value) return Lookup::Deleted;
        out = *it->value;
        return Lookup::Value;
    }
    return Lookup::Absent;
}

void UnsavedChanges::Group::Overlay(std::map<std::string, PlayerPrefs::Value>& all) const {
    for (const Change& c : changes) {
        if (c.all) all.clear();
        else if (c.value) all[c.key] = *c.value;
        else all.erase(c.key);
    }
}

bool UnsavedChanges::Change::ApplyTo(PrefsDatabase& db) const {
    // The all flag is tested first because key and value mean nothing when it is set.
    return all ? db.DeleteAll() : value ? db.Set(key, *value) : db.Delete(key);
}

bool UnsavedChanges::Group::Apply(PrefsDatabase& db) const {
    return std::all_of(changes.begin(), changes.end(), [&db](const Change& c) { return c.ApplyTo(db); });
}

void UnsavedChanges::Add(const Change& change) { Add(Group{{change}}); }

void UnsavedChanges::Add(Group group) {
    // The front() below needs at least one change.
    if (group.empty()) return;
    // A group that starts by deleting every key makes the ones kept before it moot.
    if (group.changes.front().all) groups_.clear();
    // Values are not compared: a=2 after a=1 replaces it, and so does a delete of a. Order counts,
    // so {b, a} after {a, b} is appended.
    auto sameKey = [](const Change& a, const Change& b) { return a.all == b.all && a.key == b.key; };
    if (!groups_.empty() && std::equal(group.changes.begin(), group.changes.end(), groups_.back().changes.begin(),
                                       groups_.back().changes.end(), sameKey))
        groups_.back() = std::move(group);
    else
        groups_.push_back(std::move(group));
}

size_t UnsavedChanges::size() const {
    size_t n = 0;
    for (const Group& g : groups_) n += g.changes.size();
    return n;
}

UnsavedChanges::Lookup UnsavedChanges::Find(const std::string& key, PlayerPrefs::Value& out) const {
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        if (Lookup l = it->Find(key, out); l != Lookup::Absent) return l;
    return Lookup::Absent;
}

void UnsavedChanges::Overlay(std::map<std::string, PlayerPrefs::Value>& all) const {
    for (const Group& g : groups_) g.Overlay(all);
}

bool UnsavedChanges::WriteTo(PrefsDatabase& db) {
    while (!groups_.empty()) {
        if (!db.Begin()) return false;
        if (!groups_.front().Apply(db) || !db.Commit()) {
            const std::string reason = db.lastError();
            db.Rollback();
            db.SetLastError(reason);
            return false;
        }
        // Removed only once committed, so a refused group stays at the front for the next try.
        groups_.pop_front();
    }
    return true;
}

}  // namespace mv

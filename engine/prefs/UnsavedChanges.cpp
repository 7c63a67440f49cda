/*
 * Holds the latest pending change for each key, where an empty optional means deletion, plus a
 * flag for a pending full clear that counts as older than every entry.
 */
#include "engine/prefs/UnsavedChanges.h"

#include "engine/prefs/PrefsDatabase.h"

namespace mv {

UnsavedChanges::Lookup UnsavedChanges::Find(const std::string& key, PlayerPrefs::Value& out) const {
    auto it = changes_.find(key);
    if (it == changes_.end()) return clearAll_ ? Lookup::Deleted : Lookup::Absent;
    if (!it->second) return Lookup::Deleted;
    out = *it->second;
    return Lookup::Value;
}

void UnsavedChanges::Overlay(std::map<std::string, PlayerPrefs::Value>& all) const {
    if (clearAll_) all.clear();
    for (const auto& [key, value] : changes_) {
        if (value) all[key] = *value;
        else all.erase(key);
    }
}

bool UnsavedChanges::WriteTo(PrefsDatabase& db) {
    if (clearAll_) {
        if (!db.DeleteAll()) return false;
        clearAll_ = false;
    }
    // An entry is dropped only once the database took it, so a retry resumes at the one that
    // failed.
    while (!changes_.empty()) {
        auto it = changes_.begin();
        const bool ok = it->second ? db.Set(it->first, *it->second) : db.Delete(it->first);
        if (!ok) return false;
        changes_.erase(it);
    }
    return true;
}

}  // namespace mv

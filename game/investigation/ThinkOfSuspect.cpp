/*
 * Loads two lists of thought texts from a JSON object, and keeps one shared copy that is filled on
 * first use. A failed load is logged and reported as false instead of throwing.
 */
#include "game/investigation/ThinkOfSuspect.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/core/ContentPaths.h"

namespace moonvale {

bool ThinkOfSuspect::LoadFile(const std::string& path) {
    CriminalThink.clear();
    NormalThink.clear();
    std::ifstream in(path);
    // The last argument turns parse exceptions off; bad input comes back as a discarded value,
    // which the next check catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) {
        mv::Debug::LogError("Thought texts not readable: " + path);
        return false;
    }
    auto read = [&](const char* key, std::vector<std::string>& out) {
        if (!j.contains(key) || !j[key].is_array()) return false;
        // Entries that are not strings are skipped without failing the load.
        for (auto& t : j[key])
            if (t.is_string()) out.push_back(t.get<std::string>());
        return true;
    };
    if (read("CriminalThink", CriminalThink) && read("NormalThink", NormalThink)) return true;
    mv::Debug::LogError("Thought texts incomplete: " + path);
    return false;
}

const ThinkOfSuspect& ThinkOfSuspect::Default() {
    // The load result is not kept: after a failure the same object is returned on later calls,
    // with no second try.
    static const ThinkOfSuspect texts = [] {
        ThinkOfSuspect t;
        t.LoadFile(ContentPaths::DataFile("thoughts.json"));
        return t;
    }();
    return texts;
}

}  // namespace moonvale

/*
 * Reads a list of names from a data file once and draws from it at random. The first call loads
 * the list and later calls reuse it, even when loading failed and left it empty.
 */
#include "game/investigation/NameGenerator.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/core/ContentPaths.h"

namespace moonvale {

const std::vector<std::string>& NameGenerator::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::ifstream in(ContentPaths::DataFile("names.json"));
        // With exceptions switched off, a missing or malformed file gives a discarded value
        // instead of a throw.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.contains("names") || !j["names"].is_array()) {
            mv::Debug::LogError("Name list not readable");
            return out;
        }
        for (auto& n : j["names"])
            if (n.is_string()) out.push_back(n.get<std::string>());
        return out;
    }();
    return names;
}

std::string NameGenerator::GetName() {
    const auto& names = Names();
    if (names.empty()) return "";
    return names[static_cast<size_t>(mv::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace moonvale

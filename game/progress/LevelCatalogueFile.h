#pragma once
// Reads the level records (content/data/levels.json) and the scene table
// (content/data/scenes.json). Member names are the record's field names.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/Level.h"

namespace moonvale {

class LevelCatalogueFile {
public:
    // Throws nlohmann::json::exception or std::runtime_error on a malformed file.
    static std::vector<Level> ParseLevels(const nlohmann::json& j);
    static std::vector<SceneInGame> ParseScenes(const nlohmann::json& j);
    // Reads the files from the content folder; logs an error and returns empty on failure.
    static DataLevel LoadLevels();
    static std::vector<SceneInGame> LoadScenes();
};

}  // namespace moonvale

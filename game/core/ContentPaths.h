#pragma once
// Where the game's data files live: $MOONVALE_CONTENT_DIR if set, else the
// source tree's content/ folder.
#include <string>

#include <nlohmann/json.hpp>

namespace moonvale {

class ContentPaths {
public:
    static std::string ContentDir();
    // content/data/<name>
    static std::string DataFile(const std::string& name);
    // Parses content/data/<name>; throws std::runtime_error or a json exception.
    static nlohmann::json ReadDataJson(const std::string& name);
};

}  // namespace moonvale

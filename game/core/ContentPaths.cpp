/*
 * Builds paths under one content folder and parses JSON files from it. The environment is read on
 * each call, so nothing is cached.
 */
#include "game/core/ContentPaths.h"
#include "BuildPaths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace moonvale {

std::string ContentPaths::ContentDir() {
    // An empty variable counts as unset; otherwise paths would begin at "/data/".
    if (const char* dir = std::getenv("MOONVALE_CONTENT_DIR"); dir && *dir) return dir;
    return std::string(MOONVALE_SOURCE_DIR) + "/content";
}

std::string ContentPaths::DataFile(const std::string& name) { return ContentDir() + "/data/" + name; }

nlohmann::json ContentPaths::ReadDataJson(const std::string& name) {
    std::string path = DataFile(name);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return nlohmann::json::parse(in);
}

}  // namespace moonvale

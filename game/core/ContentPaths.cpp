#include "game/core/ContentPaths.h"
#include "BuildPaths.h"

#include <cstdlib>

namespace moonvale {

std::string ContentPaths::ContentDir() {
    if (const char* dir = std::getenv("MOONVALE_CONTENT_DIR"); dir && *dir) return dir;
    return std::string(MOONVALE_SOURCE_DIR) + "/content";
}

std::string ContentPaths::DataFile(const std::string& name) { return ContentDir() + "/data/" + name; }

}  // namespace moonvale

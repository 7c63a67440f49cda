#pragma once
// Where the game's data files live: $MOONVALE_CONTENT_DIR if set, else the
// source tree's content/ folder.
#include <string>

namespace moonvale {

class ContentPaths {
public:
    static std::string ContentDir();
    // content/data/<name>
    static std::string DataFile(const std::string& name);
};

}  // namespace moonvale

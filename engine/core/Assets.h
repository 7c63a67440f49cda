#pragma once
// Where the game's read-only files (fonts, sounds, images) live: an "assets" folder
// beside the binary when installed, else the source tree's one (development builds).
// MOONVALE_ASSETS in the environment overrides both; tests may set the root directly.
#include <string>

namespace mv {

class Assets {
public:
    static std::string Root();
    // Root() + "/" + relative.
    static std::string Path(const std::string& relative);
    // An empty root restores the default lookup.
    static void SetRoot(const std::string& root);
};

}  // namespace mv

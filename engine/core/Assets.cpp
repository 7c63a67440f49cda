/*
 * Builds asset paths on a root picked in order: the SetRoot override, a non-empty MOONVALE_ASSETS,
 * then a folder search.
 */
#include "engine/core/Assets.h"
#include "BuildPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace mv {
namespace {
std::string g_override;

std::string BesideBinary() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = std::string(base) + "assets";
    SDL_free(base);
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) ? dir : std::string();
}
}  // namespace

std::string Assets::Root() {
    if (!g_override.empty()) return g_override;
    if (const char* env = std::getenv("MOONVALE_ASSETS"); env && *env) return env;
    // Searched once, on the first call that gets this far; the override and the environment are
    // read on each call, so they can still change the root later.
    static const std::string found = [] {
        std::string beside = BesideBinary();
        return beside.empty() ? std::string(MOONVALE_SOURCE_DIR) + "/assets" : beside;
    }();
    return found;
}

std::string Assets::Path(const std::string& relative) { return Root() + "/" + relative; }

void Assets::SetRoot(const std::string& root) { g_override = root; }

}  // namespace mv

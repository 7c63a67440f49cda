// The level catalogue and scene list files (levels.json, scenes.json): any
// text either parses into levels or fails with an exception the loader turns
// into an error message; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/progress/LevelCatalogueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        (void)moonvale::LevelCatalogueFile::ParseLevels(j);
    } catch (const std::exception&) {
    }
    try {
        (void)moonvale::LevelCatalogueFile::ParseScenes(j);
    } catch (const std::exception&) {
    }
    return 0;
}

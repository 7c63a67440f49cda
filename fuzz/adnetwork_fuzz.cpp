// adnetwork.json, the house-ad network's settings, read when the network starts.
// Whatever the file held, reading it ends with its settings or, with a warning,
// the defaults, and the file stays as it was (a tester may mend it by hand).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzDataFolder.h"
#include "game/services/AdNetworkConfig.h"

using moonvale::AdNetworkConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = mvfuzz::FuzzDataFolder::Get().Put("adnetwork.json", data, size);
    std::string warning;
    const AdNetworkConfig config = AdNetworkConfig::LoadOrCreate(file, warning);
    const std::string settings = config.ToJson().dump();
    if (!warning.empty() && settings != AdNetworkConfig{}.ToJson().dump()) std::abort();
    std::ifstream in(file, std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (kept != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    return 0;
}

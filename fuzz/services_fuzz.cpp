// services.json, where the services reach out to, read each time a service asks.
// Whatever it held, the package name is the built-in one or a package identifier
// (letters, digits, dots and underscores, at most 255), and the store link is the
// file's store_url or the store page of that package.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzDataFolder.h"
#include "game/services/ServicesConfig.h"

using moonvale::ServicesConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mvfuzz::FuzzDataFolder::Get().Put("services.json", data, size);
    const moonvale::ServicesSettings s = ServicesConfig::Get();
    if (s.packageName.empty() || s.packageName.size() > 255) std::abort();
    for (char c : s.packageName)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') std::abort();
    const std::string store = ServicesConfig::StoreUrl();
    if (store != (s.storeUrl.empty() ? "market://details?id=" + s.packageName : s.storeUrl)) std::abort();
    return 0;
}

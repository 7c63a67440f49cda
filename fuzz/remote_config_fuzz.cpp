// remote_config.json, the values and times the remote configuration keeps across
// runs, read at the service's first use. Whatever it held, the kept values
// answer, the fetch and throttle times can be shown as the log shows them, a
// fetch (no server is configured here) ends exactly once, and what activating
// leaves reads back the same at the next start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/MainThread.h"
#include "fuzz/FuzzDataFolder.h"
#include "fuzz/RemoteConfigChecks.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/ZephalRemoteConfig.h"

using moonvale::RemoteConfigService;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mvfuzz::FuzzDataFolder::Get().Put("remote_config.json", data, size);
    RemoteConfigService::Reset();
    for (const auto& [key, text] : RemoteConfigService::ActiveValues()) {
        if (!RemoteConfigService::HasKey(key) || RemoteConfigService::GetText(key) != text) std::abort();
        int i = 0;
        float f = 0;
        bool b = false;
        (void)RemoteConfigService::ParseInt(text, i);
        (void)RemoteConfigService::ParseFloat(text, f);
        (void)RemoteConfigService::ParseBool(text, b);
    }

    int ended = 0;
    RemoteConfigService::FetchAsync(moonvale::ZephalRemoteConfig::kCacheExpirationSeconds,
                                    [&ended](moonvale::FetchTaskResult) { ++ended; });
    mv::MainThread::Drain(true);
    if (ended != 1) std::abort();
    mvfuzz::CheckTimesShownAndValuesKept();
    return 0;
}

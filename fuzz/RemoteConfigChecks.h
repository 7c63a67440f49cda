#pragma once
// What both remote configuration targets check at the end: the fetch and
// throttle times can be shown as the log shows them, and the values that
// activating leaves read back the same at the next start.
#include <cstdlib>

#include "engine/core/DateTimeText.h"
#include "engine/core/MainThread.h"
#include "fuzz/FuzzDataFolder.h"
#include "game/services/RemoteConfigService.h"

namespace mvfuzz {

inline void CheckTimesShownAndValuesKept() {
    using moonvale::RemoteConfigService;
    (void)mv::DateTimeText::Format(RemoteConfigService::lastFetchTime());
    (void)mv::DateTimeText::Format(RemoteConfigService::throttledEndTime());
    RemoteConfigService::ActivateAsync(nullptr);
    mv::MainThread::Drain(true);
    const RemoteConfigService::Values active = RemoteConfigService::ActiveValues();
    RemoteConfigService::Reset();
    if (RemoteConfigService::ActiveValues() != active) std::abort();
    RemoteConfigService::Reset();  // what this input allocated goes with it
    mvfuzz::FuzzDataFolder::EndInput();
}

}  // namespace mvfuzz

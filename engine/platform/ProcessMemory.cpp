#include "engine/platform/ProcessMemory.h"

#include <cstdio>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDriver.h"

namespace mv {
namespace {

size_t ResidentKb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long pages = 0, resident = 0;
    const bool ok = std::fscanf(f, "%lu %lu", &pages, &resident) == 2;
    std::fclose(f);
    const long page = sysconf(_SC_PAGESIZE);
    return ok && page > 0 ? resident * static_cast<size_t>(page) / 1024 : 0;
}

// The driver's "memory" dump member.
const bool kDumpRegistered = [] {
    AutomationDriver::RegisterDumpSection("memory", [] {
        const ProcessMemory m = ProcessMemory::Now();
        return nlohmann::json{{"residentKb", m.residentKb}, {"heapInUseKb", m.heapInUseKb}, {"heapFreeKb", m.heapFreeKb}};
    });
    return true;
}();

}  // namespace

ProcessMemory ProcessMemory::Now() {
    (void)kDumpRegistered;
    ProcessMemory m;
    m.residentKb = ResidentKb();
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    m.heapInUseKb = (info.uordblks + info.hblkhd) / 1024;
    m.heapFreeKb = info.fordblks / 1024;
#endif
    return m;
}

void ProcessMemory::ReturnFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace mv

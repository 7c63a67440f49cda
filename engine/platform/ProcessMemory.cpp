/*
 * Takes a snapshot of the process's memory from two sources: the kernel's status file for resident
 * sizes and glibc's allocator for heap sizes. A figure whose source is missing stays 0. The same
 * snapshot feeds a section of the automation driver's dump.
 */
#include "engine/platform/ProcessMemory.h"

#include <cstdio>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDriver.h"

namespace mv {
namespace {

// Reads the OS's figures for this process (Linux's /proc; elsewhere they stay 0).
void ReadStatus(ProcessMemory& m) {
    std::ifstream status("/proc/self/status");
    std::string line;
    unsigned long kb = 0;
    while (std::getline(status, line)) {
        // A space in the format matches any run of blanks or tabs, so a line with VmRSS: and 5120
        // kB stores 5120.
        if (std::sscanf(line.c_str(), "VmRSS: %lu", &kb) == 1) m.residentKb = kb;
        else if (std::sscanf(line.c_str(), "VmHWM: %lu", &kb) == 1) m.peakResidentKb = kb;
        else if (std::sscanf(line.c_str(), "RssAnon: %lu", &kb) == 1) m.anonymousKb = kb;
    }
}

// The driver's "memory" dump member.
const bool kDumpRegistered = [] {
    // Called from the constant's initialiser, so no setup call is needed.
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
    ReadStatus(m);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Large blocks mapped on their own are counted apart from the arenas, so both are added:
    // 1048576 + 524288 bytes give 1536.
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

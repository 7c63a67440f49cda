#pragma once
// How much memory this process holds, and giving the heap's free pages back.
#include <cstddef>

namespace mv {

struct ProcessMemory {
    size_t residentKb = 0;      // resident set, as the OS counts it (0: unknown)
    size_t peakResidentKb = 0;  // the most it has been
    size_t anonymousKb = 0;     // its anonymous part: the heap and the GL driver's buffers, not mapped code
    size_t heapInUseKb = 0;  // the allocator's blocks in use
    size_t heapFreeKb = 0;   // freed blocks it still holds

    static ProcessMemory Now();
    // Hands the allocator's free pages back to the OS. A scene that is unloaded
    // frees thousands of small blocks among ones that live on; without this the
    // freed pages stay resident, and the footprint keeps the busiest level's peak.
    static void ReturnFreeHeap();
};

}  // namespace mv

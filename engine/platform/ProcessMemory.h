#pragma once
// How much memory this process holds, and giving the heap's free pages back.
#include <cstddef>

namespace mv {

struct ProcessMemory {
    size_t residentKb = 0;   // resident set, as the OS counts it
    size_t heapInUseKb = 0;  // the allocator's blocks in use
    size_t heapFreeKb = 0;   // freed blocks it still holds

    static ProcessMemory Now();
    // Hands the allocator's free pages back to the OS. A scene that is unloaded
    // frees thousands of small blocks among ones that live on; without this the
    // freed pages stay resident, and a long session's footprint creeps up level
    // after level though the heap in use does not.
    static void ReturnFreeHeap();
};

}  // namespace mv

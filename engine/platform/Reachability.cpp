/*
 * Decides whether the game counts as online from two atomic flags, and asks the OS only when
 * neither settles it. The OS answer is not cached: each query walks the interface list again.
 */
#include "engine/platform/Reachability.h"

#include <atomic>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace mv {
namespace {
// -1 none, 0 off, 1 on.
std::atomic<int> g_override{-1};
std::atomic<bool> g_headless{false};

// An interface without an address has a null pointer here, and link-layer entries have other
// families; neither counts.
bool IsAddress(const sockaddr* a) { return a && (a->sa_family == AF_INET || a->sa_family == AF_INET6); }
}  // namespace

bool Reachability::IsReachable() {
    int o = g_override.load();
    if (o >= 0) return o == 1;
    if (g_headless.load()) return true;
    return OsReachable();
}

void Reachability::SetOverride(std::optional<bool> online) { g_override.store(online ? (*online ? 1 : 0) : -1); }

std::optional<bool> Reachability::Override() {
    int o = g_override.load();
    if (o < 0) return std::nullopt;
    return o == 1;
}

void Reachability::SetHeadless(bool headless) { g_headless.store(headless); }
bool Reachability::Headless() { return g_headless.load(); }

bool Reachability::OsReachable() {
    ifaddrs* list = nullptr;
    // A failed query counts as offline, and there is no list to free.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Stops at the first entry that qualifies; one is enough.
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        up = running && !(i->ifa_flags & IFF_LOOPBACK) && IsAddress(i->ifa_addr);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace mv

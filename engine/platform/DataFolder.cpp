/*
 * Holds the folder path behind a mutex and builds file paths from it. Get returns a copy, so
 * callers never hold a reference that Set could change.
 */
#include "engine/platform/DataFolder.h"

#include <fstream>
#include <mutex>
#include <unistd.h>

namespace mv {
namespace {
std::mutex g_mutex;
std::string g_dir;
}  // namespace

void DataFolder::Set(const std::string& dir) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_dir = dir;
}

std::string DataFolder::Get() {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_dir;
}

std::string DataFolder::Path(const std::string& name) {
    std::string dir = Get();
    return dir.empty() ? std::string() : dir + "/" + name;
}

bool DataFolder::Writable() {
    // The process id keeps two processes sharing the folder from using the same probe file.
    const std::string probe = Path(".write-probe-" + std::to_string(getpid()));
    if (probe.empty()) return false;
    bool ok = static_cast<bool>(std::ofstream(probe));
    ::unlink(probe.c_str());
    return ok;
}

}  // namespace mv

#pragma once
// The per-run data folder (the one the preference store lives in), where the
// local platform services keep their files: analytics, notifications, remote
// configuration. Empty until the app (or a test) sets it.
#include <string>

namespace mv {

class DataFolder {
public:
    static void Set(const std::string& dir);
    static std::string Get();
    // dir/name, or empty when no folder is set.
    static std::string Path(const std::string& name);
    // Whether a file can be created in the folder right now.
    static bool Writable();
};

}  // namespace mv

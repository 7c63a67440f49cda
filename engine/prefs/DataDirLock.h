#pragma once
// An exclusive, non-blocking lock on a data folder, so two running copies of the
// game never write the same preference file. flock() on our own descriptor of the
// folder itself: there is no lock file a cleaner could delete from under a running
// copy (a second copy would then lock a fresh one), a folder that cannot be written
// is locked all the same, and a second lock fails even from the same process.
#include <string>

namespace mv {

class DataDirLock {
public:
    DataDirLock() = default;
    ~DataDirLock() { Release(); }
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Locks the folder dir; false, with error set, when it cannot. inUse tells the
    // case where another running copy holds it.
    bool Acquire(const std::string& dir, std::string& error, bool* inUse = nullptr);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace mv

#pragma once
// An exclusive, non-blocking lock on a data folder, so two running copies of the
// game never write the same preference file. flock() on our own descriptor: a
// second lock fails even from the same process.
#include <string>

namespace mv {

class DataDirLock {
public:
    DataDirLock() = default;
    ~DataDirLock() { Release(); }
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the lock file "name" in dir; false, with error set, if it is held.
    bool Acquire(const std::string& dir, const std::string& name, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace mv

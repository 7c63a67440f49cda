#pragma once
// A data folder of the fuzz target's own, as a headless run has one: a fresh
// directory in /dev/shm (or TMPDIR when set), set as the local services' data
// folder and removed when the run ends. Each input starts on an empty folder
// (a file the last input left, or one the services renamed, would change what
// the next one reads). Headless: no desktop notification is shown and the
// network counts as reachable; the log is not echoed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Reachability.h"

namespace mvfuzz {

class FuzzDataFolder {
public:
    static FuzzDataFolder& Get() {
        static FuzzDataFolder folder;
        return folder;
    }
    // Empties the folder and leaves the input there as the file name.
    std::filesystem::path Put(const char* name, const uint8_t* data, size_t size) {
        Clear();
        const std::filesystem::path file = dir_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();  // the fuzz run itself cannot go on
        return file;
    }
    void Clear() {
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(entry.path());
    }
    const std::filesystem::path& dir() const { return dir_; }
    // The end of an input: the log's kept messages go with it. libFuzzer looks for leaks
    // after each input that allocated more than it freed, and each look stops the run
    // for a while; what an input keeps must be what the code under test keeps.
    static void EndInput() { mv::Debug::ClearMessages(); }

private:
    FuzzDataFolder() {
        // In memory unless TMPDIR names a folder: the services replace their files by
        // renaming, and on a busy disk each rename can wait for the new file to be written.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path temp =
            !std::getenv("TMPDIR") && std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        std::string name = (temp / "moonvale-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        dir_ = name;
        mv::DataFolder::Set(name);
        mv::Reachability::SetHeadless(true);
        mv::Debug::SetEcho(false);
    }
    ~FuzzDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

}  // namespace mvfuzz

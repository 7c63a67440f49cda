#pragma once
// The files the game keeps in its data folder (notifications, remote
// configuration, analytics, settings), read and written so that nothing found at
// their paths can stop the game: only regular files are read or appended to,
// checked without ever blocking (a named pipe or a device is refused, not opened
// for good); reads have a size cap; a save goes to a side file whose every write,
// flush and close is checked before it is renamed over the old file, so a full
// disk leaves the old file as it was.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace mv {

enum class OwnFileStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct OwnFileRead {
    OwnFileStatus status = OwnFileStatus::Failed;
    std::string text;
    std::string error;  // why it failed, for the log; empty when Ok
    bool ok() const { return status == OwnFileStatus::Ok; }
};

class OwnFile {
public:
    static constexpr size_t kMaxBytes = 4u << 20;

    // The whole file, when it is a regular file of at most maxBytes.
    static OwnFileRead Read(const std::string& path, size_t maxBytes = kMaxBytes);
    // Replaces path with text through path + ".tmp": written, flushed to the disk and
    // closed, each step checked, then renamed. On any failure the old file stays as it
    // was and error (when given) says why.
    static bool WriteAtomically(const std::string& path, std::string_view text, std::string* error = nullptr);
    // Appends text to the regular file at path (created when missing). A pipe, a
    // device or a folder there is refused (NotRegular) without waiting on it; Failed
    // when opening or writing fails. error (when given) says why.
    static OwnFileStatus Append(const std::string& path, std::string_view text, std::string* error = nullptr);
    // Renames path to path + ".damaged" (replacing an earlier one), so what the player
    // had is kept while the game starts fresh.
    static bool KeepAside(const std::string& path);

    enum class IfDamaged { KeepAside, LeaveInPlace };
    // Reads path as JSON (depth-limited) and hands it to use(), which may throw on a
    // field of the wrong type. True when use() took it. A missing file gives false
    // and no problem. A file that is not a regular file, too large, not JSON, nested
    // too deep or refused by use() gives false and problem, the message to log
    // ("NAME is unreadable (why); kept it as NAME.damaged"), after renaming it aside
    // when asked.
    static bool LoadJson(const std::string& path, IfDamaged ifDamaged,
                         const std::function<void(const nlohmann::json&)>& use, std::string& problem);
};

}  // namespace mv

#pragma once
// The engine log: info, warning and error. One switch turns printing off;
// the messages of the run are always kept so tests and the driver can read them.
#include <deque>
#include <string>
#include <vector>

namespace mv {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void Write(LogLevel level, const std::string& text);
    // For failures the player must hear of even in the shipped game (a save that
    // did not reach the disk): printed whatever the log switch says.
    static void LogErrorAlways(const std::string& text);

    // The shipped game switches the log off; messages are still recorded.
    static void SetLogEnabled(bool enabled);
    static bool LogEnabled();
    // Whether enabled messages are echoed to stderr (off in unit tests).
    static void SetEcho(bool echo);

    static std::vector<LogEntry> Messages();
    static bool Contains(const std::string& fragment);
    static void ClearMessages();

    static constexpr size_t kKeptMessages = 2000;
};

}  // namespace mv

/*
 * Keeps recent log messages in one process-wide record behind a mutex and prints them to stderr
 * when allowed. Writes go through Record, which stores first and prints second, so the switches
 * affect printing but not what Messages and Contains see.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace mv {
namespace {
struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> entries;
    bool enabled = true;
    bool echo = true;
};
// Built on first use, so logging also works during static initialisation.
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

namespace {
void Record(LogLevel level, const std::string& text, bool always) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);  // services may log from worker threads
    s.entries.push_back({level, text});
    // The 2001st message pushes out the oldest, which Contains then no longer finds.
    if (s.entries.size() > Debug::kKeptMessages) s.entries.pop_front();
    // The always flag overrides the log switch but not echo, so with echo off LogErrorAlways only
    // records.
    if ((s.enabled || always) && s.echo) std::fprintf(stderr, "[%s] %s\n", Prefix(level), text.c_str());
}
}  // namespace

void Debug::Write(LogLevel level, const std::string& text) { Record(level, text, false); }
void Debug::LogErrorAlways(const std::string& text) { Record(LogLevel::Error, text, true); }
void Debug::Log(const std::string& t) { Write(LogLevel::Info, t); }
void Debug::LogWarning(const std::string& t) { Write(LogLevel::Warning, t); }
void Debug::LogError(const std::string& t) { Write(LogLevel::Error, t); }
void Debug::SetLogEnabled(bool e) { std::lock_guard<std::mutex> l(State().mutex); State().enabled = e; }
bool Debug::LogEnabled() { std::lock_guard<std::mutex> l(State().mutex); return State().enabled; }
void Debug::SetEcho(bool e) { std::lock_guard<std::mutex> l(State().mutex); State().echo = e; }
// Copies under the lock, so the caller can walk the result while other threads log.
std::vector<LogEntry> Debug::Messages() {
    std::lock_guard<std::mutex> l(State().mutex);
    return {State().entries.begin(), State().entries.end()};
}
bool Debug::Contains(const std::string& fragment) {
    std::lock_guard<std::mutex> l(State().mutex);
    for (auto& e : State().entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}
void Debug::ClearMessages() { std::lock_guard<std::mutex> l(State().mutex); State().entries.clear(); }

}  // namespace mv

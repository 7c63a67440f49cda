#pragma once
// The automation driver: runs a script of commands, one a line, against the
// running game. Engine and game parts register their own commands and the
// members they add to "dump".
#include <functional>
#include <istream>
#include <map>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mv {

class AutomationDriver;

struct CommandContext {
    AutomationDriver& driver;
    const std::vector<std::string>& args;  // args[0] is the command
    int line;
    std::string error;  // set when the command fails
    bool quit = false;
};

class AutomationDriver {
public:
    using Command = std::function<bool(CommandContext&)>;
    using DumpSection = std::function<nlohmann::json()>;
    using FrameFn = std::function<void()>;

    // frame runs one frame of the game (headless tick, or a windowed frame).
    explicit AutomationDriver(FrameFn frame);
    // Whether a driver was made in this run: what only a script reads (the dump's
    // records) need not be kept up otherwise.
    static bool InUse();

    // Runs a whole script; returns 0 when every command passed.
    int Run(std::istream& in, const std::string& scriptName);
    // Runs one line; false (with error set) on failure.
    bool Execute(const std::string& line, int lineNo, std::string& error, bool& quit);

    void RunFrames(int n);
    // Runs frames until pred holds or seconds of game frames pass; true if it held.
    bool RunUntil(const std::function<bool()>& pred, float seconds);

    nlohmann::json Dump() const;

    static void RegisterCommand(const std::string& name, Command cmd);
    static void RegisterDumpSection(const std::string& member, DumpSection section);
    static void UnregisterDumpSection(const std::string& member);

    // Canvas units (1080 wide, origin top left) <-> screen pixels (origin bottom left).
    static glm::vec2 CanvasToScreen(float x, float y);

    // Splits a line into words; "..." keeps spaces, \" and \\ escape inside quotes.
    static std::vector<std::string> Tokenize(const std::string& line);
    // The same, false (with error set) for a quote left open.
    static bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error);
    static bool ParseFloat(const std::string& s, float& out);
    static bool ParseInt(const std::string& s, int& out);

    // Bounds of what one command may ask for, so a typo cannot run a script for days.
    static constexpr int kMaxFrames = 10'000'000;
    static constexpr float kMaxSeconds = 86400.f;            // a day of game time
    static constexpr double kMaxClockSeconds = 3.2e9;        // about a hundred years
    static constexpr size_t kMaxLineBytes = 64 * 1024;
    // A duration in 0..kMaxSeconds; false otherwise (NaN, negative, "1e9", "5s").
    static bool ParseSeconds(const std::string& s, float& out);

    // Checked when a script ends (at quit or its last line): a non-empty answer fails the
    // run with that reason (for example a preference store that refused to save).
    using ExitCheck = std::function<std::string()>;
    static void RegisterExitCheck(const std::string& name, ExitCheck check);
    static void UnregisterExitCheck(const std::string& name);

private:
    FrameFn frame_;
};

}  // namespace mv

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

    static std::vector<std::string> Tokenize(const std::string& line);
    static bool ParseFloat(const std::string& s, float& out);
    static bool ParseInt(const std::string& s, int& out);

private:
    FrameFn frame_;
};

}  // namespace mv

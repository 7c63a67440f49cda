/*
 * Runs a script against the game one line at a time: Run reads a line, Execute splits it into
 * words and calls the command named by the first, and the command advances the game through the
 * frame function given to the constructor. The tables of commands, dump sections and exit checks
 * belong to the process, not to one driver, so parts can register before a driver exists. The
 * first failing line ends the run with 1, and exit checks are asked only once all lines run have
 * passed. Durations are counted in frames, 60 to the second, not in real time.
 */
#include "engine/automation/AutomationDriver.h"

#include <chrono>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasScaler.h"

namespace mv {
namespace {
// The table is a local static, built on the first call, so static initialisers elsewhere may
// register whatever order they run in. The two tables below work the same way.
std::map<std::string, AutomationDriver::Command>& Commands() {
    static std::map<std::string, AutomationDriver::Command> c;
    return c;
}
std::map<std::string, AutomationDriver::DumpSection>& Sections() {
    static std::map<std::string, AutomationDriver::DumpSection> s;
    return s;
}
std::map<std::string, AutomationDriver::ExitCheck>& ExitChecks() {
    static std::map<std::string, AutomationDriver::ExitCheck> c;
    return c;
}
// Returns false so that a command can set its reason and fail in one return statement.
bool Fail(CommandContext& c, const std::string& why) {
    c.error = why;
    return false;
}
// n counts the command word too: "frames N" needs 2.
bool NeedArgs(CommandContext& c, size_t n, const char* usage) {
    if (c.args.size() == n) return true;
    return Fail(c, std::string("usage: ") + usage);
}

bool CmdFrames(CommandContext& c) {
    int n;
    if (!NeedArgs(c, 2, "frames N")) return false;
    // The parse must come first: when it fails n may be unset, and the || keeps the range tests
    // from reading it.
    if (!AutomationDriver::ParseInt(c.args[1], n) || n < 0 || n > AutomationDriver::kMaxFrames)
        return Fail(c, "frames: N must be a whole number from 0 to " + std::to_string(AutomationDriver::kMaxFrames));
    c.driver.RunFrames(n);
    return true;
}
bool CmdWait(CommandContext& c) {
    float s;
    if (!NeedArgs(c, 2, "wait SECONDS")) return false;
    if (!AutomationDriver::ParseSeconds(c.args[1], s)) return Fail(c, "wait: SECONDS must be a number from 0 to 86400");
    // Rounds up so a wait is not cut short: 0.51 s is 30.6, so 31 frames. The small subtraction
    // absorbs float error, so a product of 6.00001 stays 6 frames instead of becoming 7.
    c.driver.RunFrames(static_cast<int>(std::ceil(s * 60.f - 1e-4f)));
    return true;
}
bool PointCommand(CommandContext& c, void (*feed)(glm::vec2), const char* usage) {
    float x, y;
    if (!NeedArgs(c, 3, usage)) return false;
    if (!AutomationDriver::ParseFloat(c.args[1], x) || !AutomationDriver::ParseFloat(c.args[2], y))
        return Fail(c, std::string("usage: ") + usage);
    // The feed functions get screen pixels while scripts give canvas units. One frame follows, so
    // the next line finds the game after it has run with this input.
    feed(AutomationDriver::CanvasToScreen(x, y));
    c.driver.RunFrames(1);
    return true;
}
bool CmdPress(CommandContext& c) { return PointCommand(c, &Input::FeedPress, "press X Y"); }
bool CmdMove(CommandContext& c) { return PointCommand(c, &Input::FeedMove, "move X Y"); }
bool CmdRelease(CommandContext& c) { return PointCommand(c, &Input::FeedRelease, "release X Y"); }
bool CmdDrag(CommandContext& c) {
    float v[5];
    if (!NeedArgs(c, 6, "drag X1 Y1 X2 Y2 SECONDS")) return false;
    for (int i = 0; i < 4; ++i)
        if (!AutomationDriver::ParseFloat(c.args[i + 1], v[i])) return Fail(c, "usage: drag X1 Y1 X2 Y2 SECONDS");
    if (!AutomationDriver::ParseSeconds(c.args[5], v[4])) return Fail(c, "drag: SECONDS must be a number from 0 to 86400");
    // At least one move is made, so a drag of 0 seconds still jumps to its end point. 0.25 s gives
    // 15 moves, and 17 frames with those of the press and the release.
    int frames = std::max(1, static_cast<int>(std::lround(v[4] * 60.f)));
    Input::FeedPress(AutomationDriver::CanvasToScreen(v[0], v[1]));
    c.driver.RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        // i starts at 1 because the press already stood on the start point, and t is exactly 1 on
        // the last step. From x 100 to 300 in 4 frames the moves go to 150, 200, 250 and 300.
        float t = static_cast<float>(i) / frames;
        Input::FeedMove(AutomationDriver::CanvasToScreen(v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t));
        c.driver.RunFrames(1);
    }
    Input::FeedRelease(AutomationDriver::CanvasToScreen(v[2], v[3]));
    c.driver.RunFrames(1);
    return true;
}
bool CmdClock(CommandContext& c) {
    float s;
    if (!NeedArgs(c, 2, "clock +SECONDS|-SECONDS|pin")) return false;
    std::string a = c.args[1];
    // "pin" stops the wall clock on the current whole second (stored stamps keep
    // whole seconds), so waits read exactly after clock +N.
    if (a == "pin") {
        Clock::Pin(std::chrono::floor<std::chrono::seconds>(Clock::Now()));
        return true;
    }
    const bool back = !a.empty() && a[0] == '-';
    // The sign is cut off before parsing, so "5" and "+5" mean the same. "--5" leaves "-5", which
    // the s < 0 test refuses.
    if (!a.empty() && (a[0] == '+' || a[0] == '-')) a = a.substr(1);
    if (!AutomationDriver::ParseFloat(a, s) || s < 0) return Fail(c, "clock: expected +SECONDS, -SECONDS or pin");
    // The limit holds for the offset after this step, so many small steps cannot add up past it.
    const double to = Clock::OffsetSeconds() + (back ? -s : s);
    if (to > AutomationDriver::kMaxClockSeconds || to < -AutomationDriver::kMaxClockSeconds)
        return Fail(c, "clock: the clock may move at most a hundred years in all");
    Clock::Advance(back ? -s : s);
    return true;
}
bool CmdDump(CommandContext& c) {
    if (c.args.size() > 2) return Fail(c, "usage: dump [FILE]");
    // Stored texts may hold any bytes: invalid UTF-8 is written as U+FFFD.
    std::string text = c.driver.Dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (c.args.size() == 2) {
        std::ofstream out(c.args[1]);
        // Flushed before the test below, so a failed write shows in the stream's state while it
        // can still be reported. A file that could not be opened ends in the same test.
        if (out) out << text << "\n" << std::flush;
        if (!out) return Fail(c, "dump: cannot write " + c.args[1]);
    } else {
        std::cout << text << std::endl;
    }
    return true;
}
bool CmdQuit(CommandContext& c) {
    if (!NeedArgs(c, 1, "quit")) return false;
    c.quit = true;
    return true;
}

struct CoreCommands {
    CoreCommands() {
        auto& m = Commands();
        m["frames"] = CmdFrames;
        m["wait"] = CmdWait;
        m["press"] = CmdPress;
        m["move"] = CmdMove;
        m["release"] = CmdRelease;
        m["drag"] = CmdDrag;
        m["clock"] = CmdClock;
        m["dump"] = CmdDump;
        m["quit"] = CmdQuit;
    }
};
}  // namespace

namespace {
// Set by the constructor and not set back, so it stays true after the driver is gone.
bool g_inUse = false;
}

bool AutomationDriver::InUse() { return g_inUse; }

AutomationDriver::AutomationDriver(FrameFn frame) : frame_(std::move(frame)) {
    static CoreCommands once;
    g_inUse = true;
    // Commands tell a name no object has had in this run (a typo, a renamed element) from
    // an element that is only gone.
    GameObject::RememberNames();
}

void AutomationDriver::RegisterCommand(const std::string& name, Command cmd) {
    // The built-in commands go in first, once. A part that registers one of their names therefore
    // replaces the built-in, even when it registers before any driver is made.
    static CoreCommands once;
    Commands()[name] = std::move(cmd);
}
void AutomationDriver::RegisterDumpSection(const std::string& m, DumpSection s) { Sections()[m] = std::move(s); }
void AutomationDriver::UnregisterDumpSection(const std::string& m) { Sections().erase(m); }

glm::vec2 AutomationDriver::CanvasToScreen(float x, float y) {
    // The UI's scaler knows the letterbox and the safe area.
    return CanvasScaler::CanvasToScreen({x, y});
}

void AutomationDriver::RunFrames(int n) {
    for (int i = 0; i < n; ++i) frame_();
}

bool AutomationDriver::RunUntil(const std::function<bool()>& pred, float seconds) {
    if (!(seconds >= 0.f)) seconds = 0.f;  // NaN too
    // Capped before the conversion, since an infinite or huge value would not fit an int.
    int limit = static_cast<int>(std::ceil(std::min(seconds, kMaxSeconds) * 60.f));
    // The condition is tested once more than frames are run: before the first frame and after the
    // last. With 0 seconds it is tested once and no frame runs.
    for (int i = 0; i <= limit; ++i) {
        if (pred()) return true;
        if (i < limit) frame_();
    }
    return false;
}

// An open quote goes unreported here; the words are returned with the unfinished one included.
std::vector<std::string> AutomationDriver::Tokenize(const std::string& line) {
    std::vector<std::string> out;
    std::string error;
    Tokenize(line, out, error);
    return out;
}

bool AutomationDriver::Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::string cur;
    // have tells that a word has begun even if cur is empty, so "" yields an empty word. Quotes
    // may also sit inside a word: ab"c d"e is the one word abc de.
    bool inQuote = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (inQuote) {
            // Inside quotes a backslash takes the next character as it is, so \n gives n. As the
            // last byte of the line it stands for itself.
            if (ch == '\\' && i + 1 < line.size()) cur += line[++i];
            else if (ch == '"') inQuote = false;
            else cur += ch;
        } else if (ch == '"') {
            inQuote = true;
            have = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    // The last word is kept even when a quote is open, because Execute looks at the first word
    // before it reports the quote.
    if (have) out.push_back(cur);
    if (inQuote) {
        error = "a quote is left open";
        return false;
    }
    return true;
}

bool AutomationDriver::ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        // stof stops at the first character it cannot use, so "5s" is refused by its length; "inf"
        // and "nan" do parse and are refused by isfinite. out may have been overwritten even when
        // the result is false.
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
bool AutomationDriver::ParseSeconds(const std::string& s, float& out) {
    return ParseFloat(s, out) && out >= 0.f && out <= kMaxSeconds;
}

void AutomationDriver::RegisterExitCheck(const std::string& n, ExitCheck c) { ExitChecks()[n] = std::move(c); }
void AutomationDriver::UnregisterExitCheck(const std::string& n) { ExitChecks().erase(n); }

bool AutomationDriver::ParseInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        // "3.5" parses as 3 with one of three characters used, so it is refused. Values outside
        // int throw and end in the catch.
        return used == s.size();
    } catch (...) {
        return false;
    }
}

nlohmann::json AutomationDriver::Dump() const {
    Engine& e = Engine::Get();
    nlohmann::json j;
    j["frame"] = e.frameCount();
    j["time"] = e.time();
    j["unscaledTime"] = e.unscaledTime();
    j["timeScale"] = e.timeScale();
    // These members are null unless a section below fills them, so a reader of the dump finds them
    // in any case.
    j["gameState"] = nullptr;
    j["currentLevel"] = nullptr;
    j["coins"] = nullptr;
    j["keys"] = nullptr;
    j["scenes"] = SceneManager::LoadedBuildIndices();
    j["ui"] = nlohmann::json::array();
    j["prefs"] = nlohmann::json::object();
    // Sections run in name order and a later one overwrites a member of the same name. A name
    // starting with "*" is merged member by member if it returns an object; otherwise the value is
    // stored under the name itself.
    for (auto& [member, section] : Sections()) {
        nlohmann::json v = section();
        // A section may fill several members at once by returning an object of them.
        if (member.rfind("*", 0) == 0 && v.is_object())
            for (auto& [k, val] : v.items()) j[k] = val;
        else
            j[member] = v;
    }
    nlohmann::json log = nlohmann::json::array();
    for (auto& m : Debug::Messages()) {
        const char* lv = m.level == LogLevel::Info ? "info" : m.level == LogLevel::Warning ? "warning" : "error";
        log.push_back({{"level", lv}, {"text", m.text}});
    }
    j["log"] = log;
    return j;
}

bool AutomationDriver::Execute(const std::string& line, int lineNo, std::string& error, bool& quit) {
    if (line.find('\0') != std::string::npos) {
        error = "the line holds a NUL byte";
        return false;
    }
    std::vector<std::string> args;
    std::string why;
    const bool split = Tokenize(line, args, why);
    // Tested before the split result, so a comment line may hold an unpaired quote.
    if (!args.empty() && args[0][0] == '#') return true;
    if (!split) {
        error = why;
        return false;
    }
    if (args.empty()) return true;
    auto it = Commands().find(args[0]);
    if (it == Commands().end()) {
        error = "unknown command '" + args[0] + "'";
        return false;
    }
    CommandContext ctx{*this, args, lineNo, "", false};
    bool ok = false;
    try {
        ok = it->second(ctx);
    } catch (const std::exception& e) {
        // No command may end the run with an exception: it fails its line instead.
        ctx.error = args[0] + ": " + e.what();
    }
    quit = ctx.quit;
    if (!ok) error = ctx.error.empty() ? "failed" : ctx.error;
    return ok;
}

namespace {
// Like getline, but a line longer than the limit (a binary file, /dev/zero) stops the read.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int ch;
    bool any = false;
    while ((ch = in.get()) != std::char_traits<char>::eof()) {
        any = true;
        if (ch == '\n') return true;
        // Tested before appending, so a line of exactly the limit passes if its newline comes
        // next. The result is true here so that Run can count the line and report it.
        if (line.size() >= AutomationDriver::kMaxLineBytes) {
            tooLong = true;
            return true;
        }
        line += static_cast<char>(ch);
    }
    // A last line without a newline still counts; false means the input ended with nothing read.
    return any;
}

// What printing the line back would show: control bytes and NULs as '?'.
std::string Printable(const std::string& line) {
    std::string out = line.substr(0, 200);
    // The cast keeps bytes above 0x7F, as in UTF-8 text, from comparing as negative and turning
    // into '?'.
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') ch = '?';
    return out;
}
}  // namespace

int AutomationDriver::Run(std::istream& in, const std::string& scriptName) {
    std::string line;
    int lineNo = 0;
    bool tooLong = false;
    // Captures by reference, so the message carries the line number current at the failure. For an
    // exit check that is the number of the last line read.
    auto fail = [&](const std::string& error) {
        std::cerr << scriptName << ":" << lineNo << ": " << error << "\n  in: " << Printable(line) << std::endl;
        return 1;
    };
    while (ReadLine(in, line, tooLong)) {
        ++lineNo;
        if (tooLong) return fail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
        std::string error;
        bool quit = false;
        if (!Execute(line, lineNo, error, quit)) return fail(error);
        if (quit) break;
    }
    // The first check with a reason ends the run; those after it are not asked.
    for (auto& [name, check] : ExitChecks()) {
        std::string why = check();
        if (!why.empty()) return fail(why);
    }
    return 0;
}

}  // namespace mv

#pragma once
// Runs the real game binary as a child process: arguments, a script on standard
// input or in a file, its exit code, standard output and standard error. Start()
// and Kill() let a test end a run at an instant of its choosing (kill -9).
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mvtest {

// A file's whole content; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& p);

struct GameRun {
    int exitCode = -1;   // -1 when ended by a signal
    int signal = 0;
    std::string out, err;
};

class GameProcess {
public:
    // A fresh, empty folder under the temporary directory, removed with the object.
    GameProcess();
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path data() const { return dir_ / "data"; }

    // Runs the binary to its end; script (if not empty) is written to a file and passed
    // with --script. prefix runs before the binary (for example "setpriv ...").
    GameRun Run(const std::vector<std::string>& args, const std::string& script = "",
                const std::vector<std::string>& prefix = {});
    // "--headless --data-dir DATA --script FILE".
    GameRun RunHeadless(const std::string& script, const std::vector<std::string>& extra = {});

    // Starts a headless scripted run and returns at once; Kill() ends it with SIGKILL.
    void Start(const std::string& script, const std::vector<std::string>& extra = {});
    GameRun Kill();
    // Sends sig to a started run and waits for it to end; one still running after
    // timeout is killed (SIGKILL, as the result then says).
    GameRun Signal(int sig, std::chrono::seconds timeout);
    // Waits for a started run to end by itself.
    GameRun Wait();
    // Waits at most seconds; a run still going then is killed and nothing returned.
    std::optional<GameRun> WaitFor(double seconds);

private:
    void Spawn(std::vector<std::string> args);
    GameRun Collect(int status);
    std::string WriteScript(const std::string& script);
    std::filesystem::path dir_;
    pid_t child_ = -1;
    int scripts_ = 0;
};

}  // namespace mvtest

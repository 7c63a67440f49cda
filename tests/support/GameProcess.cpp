/*
 * Forks a program, sends its output to two files in a private folder and turns the wait status
 * plus those files into a GameRun. Run and Start build an argument list for Spawn; Run then waits,
 * while Start leaves child_ set for Wait, WaitFor, Signal or Kill. Each of these ends in Collect,
 * which reads the files once the child has been reaped. One child is tracked at a time, so a
 * started run must be collected before the next begins.
 */
#include "tests/support/GameProcess.h"

#include <thread>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "BuildPaths.h"

namespace mvtest {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

GameProcess::GameProcess() {
    std::string tmpl = (fs::temp_directory_path() / "moonvale-run-XXXXXX").string();
    if (mkdtemp(tmpl.data())) dir_ = tmpl;
    fs::create_directories(data());
}

GameProcess::~GameProcess() {
    // A child still running goes first, so it cannot write into the folder while it is being
    // removed.
    if (child_ > 0) Kill();
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::string GameProcess::WriteScript(const std::string& script) {
    // The counter gives each script its own name (script1.txt, script2.txt), so a later run leaves
    // earlier scripts intact.
    fs::path p = dir_ / ("script" + std::to_string(++scripts_) + ".txt");
    std::ofstream(p, std::ios::binary) << script;
    return p.string();
}

void GameProcess::Spawn(std::vector<std::string> args) {
    const std::string out = (dir_ / "stdout").string(), err = (dir_ / "stderr").string();
    // fork returns 0 in the child, which carries on below; the parent keeps the pid and returns at
    // once.
    child_ = fork();
    if (child_ != 0) return;
    // Truncating drops the previous run's output. Files also never fill up as an unread pipe
    // would, which would block the child.
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open("/dev/null", O_RDONLY);
    dup2(o, 1);
    dup2(e, 2);
    dup2(in, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Searches PATH, so a prefix command may be a bare name. It returns only on failure.
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and stream buffers inherited from the test process.
    _exit(127);
}

void GameProcess::Start(const std::string& script, const std::vector<std::string>& extra) {
    std::vector<std::string> args{MOONVALE_BINARY, "--headless", "--data-dir", data().string()};
    if (!script.empty()) {
        args.push_back("--script");
        args.push_back(WriteScript(script));
    }
    args.insert(args.end(), extra.begin(), extra.end());
    Spawn(std::move(args));
}

GameRun GameProcess::Collect(int status) {
    // The pid is already reaped and may be reused, so the destructor must not signal it.
    child_ = -1;
    GameRun r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.out = ReadFile(dir_ / "stdout");
    r.err = ReadFile(dir_ / "stderr");
    return r;
}

GameRun GameProcess::Kill() {
    // A child that has already ended stays a zombie until waited for, so its own exit status is
    // still what Wait reports.
    kill(child_, SIGKILL);
    return Wait();
}

GameRun GameProcess::Signal(int sig, std::chrono::seconds timeout) {
    kill(child_, sig);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child_, &status, WNOHANG) == child_) return Collect(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Kill();
}

GameRun GameProcess::Wait() {
    int status = 0;
    waitpid(child_, &status, 0);
    return Collect(status);
}

std::optional<GameRun> GameProcess::WaitFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(child_, &status, WNOHANG) == child_) return Collect(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Kill();
    return std::nullopt;
}

GameRun GameProcess::Run(const std::vector<std::string>& args, const std::string& script,
                         const std::vector<std::string>& prefix) {
    std::vector<std::string> all = prefix;
    all.push_back(MOONVALE_BINARY);
    all.insert(all.end(), args.begin(), args.end());
    if (!script.empty()) {
        all.push_back("--script");
        all.push_back(WriteScript(script));
    }
    Spawn(std::move(all));
    return Wait();
}

GameRun GameProcess::RunHeadless(const std::string& script, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--headless", "--data-dir", data().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args, script);
}

}  // namespace mvtest

/*
 * Holds closures posted from any thread in a mutex-guarded queue until Drain takes the whole
 * batch.
 */
#include "engine/core/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace mv {
namespace {
std::mutex g_mutex;
std::condition_variable g_posted;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> l(g_mutex);
        g_queue.push_back(std::move(work));
    }
    g_posted.notify_all();
}

void MainThread::Drain(bool run) {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> l(g_mutex);
        // Swapping lets the closures run unlocked, so one may call Post without deadlock; its work
        // waits for the next Drain.
        work.swap(g_queue);
    }
    if (run)
        for (auto& w : work) w();
}

size_t MainThread::Pending() {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_queue.size();
}

bool MainThread::WaitForWork(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> l(g_mutex);
    // The predicate absorbs spurious wakeups and returns at once if work is already queued.
    return g_posted.wait_until(l, deadline, [] { return !g_queue.empty(); });
}

}  // namespace mv

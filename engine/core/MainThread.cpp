/*
 * Collects functions under a mutex and runs them in posting order. Drain swaps the queue out and
 * calls them unlocked, so work that posts more neither deadlocks nor extends the current run.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace mv {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_queue.push_back(std::move(work));
}

void MainThread::Drain(bool run) {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> l(g_mutex);
        work.swap(g_queue);
    }
    // Otherwise the functions are destroyed uncalled.
    if (run)
        for (auto& w : work) w();
}

size_t MainThread::Pending() {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_queue.size();
}

}  // namespace mv

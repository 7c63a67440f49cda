/*
 * Queues lines for files under one mutex and lets a single thread write them. The thread swaps out
 * the whole queue and writes it with the lock released, so an append never waits for the disk.
 * Counts of queued and written lines tell a flush when its share is done. The thread starts with
 * the first append, and an append after a shutdown starts a new one.
 */
#include "engine/platform/LineWriter.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace mv {
namespace {

struct Pending {
    std::string path;
    std::string line;
};

class Writer {
public:
    ~Writer() { Stop(); }

    void Append(std::string path, std::string line) {
        bool wasEmpty = false;
        {
            std::lock_guard<std::mutex> l(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            wasEmpty = queue_.empty();
            queue_.push_back({std::move(path), std::move(line)});
            ++queued_;
        }
        // The writer takes the whole queue at once and looks again before it
        // sleeps, so only the line that finds the queue empty needs to wake it.
        if (wasEmpty) wake_.notify_one();
    }

    void Flush() {
        std::unique_lock<std::mutex> l(mutex_);
        // Taken once before the wait, so lines queued later don't prolong it: with 7 queued and 4
        // written, it ends when written_ is 7 or more. Lost lines count as written too, so a full
        // disk can't hold it up.
        const unsigned long long target = queued_;
        done_.wait(l, [&] { return written_ >= target || !thread_.joinable(); });
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> l(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        // Joined without the mutex, which Run needs to take the last batch and to return.
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> l(mutex_);
        // Left set, it would end a later thread as soon as its queue ran empty.
        stop_ = false;
        thread_ = std::thread();
        done_.notify_all();
    }

    size_t failures() {
        std::lock_guard<std::mutex> l(mutex_);
        return failures_;
    }

private:
    void Run() {
        std::unique_lock<std::mutex> l(mutex_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty() && stop_) return;  // drained: only then stop
            std::deque<Pending> batch;
            batch.swap(queue_);
            l.unlock();
            size_t failed = WriteBatch(batch);
            l.lock();
            failures_ += failed;
            written_ += batch.size();
            done_.notify_all();
        }
    }

    // Opens each file once per batch; returns the lines that were lost.
    static size_t WriteBatch(const std::deque<Pending>& batch) {
        size_t failed = 0;
        std::FILE* f = nullptr;
        std::string open;
        for (const Pending& p : batch) {
            // The handle is reused while the path stays the same: a, a, b, a calls fopen three
            // times. After a failed open, the next line tries again.
            if (p.path != open || !f) {
                if (f) std::fclose(f);
                open = p.path;
                f = std::fopen(p.path.c_str(), "a");
            }
            if (!f || std::fputs(p.line.c_str(), f) < 0 || std::fputc('\n', f) == EOF) ++failed;
        }
        // Closing flushes buffered text, so a full disk may show up only here.
        if (f && std::fclose(f) != 0) ++failed;
        return failed;
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Pending> queue_;
    std::thread thread_;
    bool stop_ = false;
    unsigned long long queued_ = 0, written_ = 0;
    size_t failures_ = 0;
};

Writer& W() {
    static Writer w;
    return w;
}

}  // namespace

void LineWriter::Append(const std::string& path, std::string line) { W().Append(path, std::move(line)); }
void LineWriter::Flush() { W().Flush(); }
void LineWriter::Shutdown() { W().Stop(); }
size_t LineWriter::Failures() { return W().failures(); }

}  // namespace mv

#include "engine/platform/LineWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/OwnFile.h"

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

    // One write per file per batch, its lines in order; returns the lines that were lost.
    size_t WriteBatch(const std::deque<Pending>& batch) {
        struct File {
            const std::string* path;
            std::string text;
            size_t lines = 0;
        };
        std::vector<File> files;
        for (const Pending& p : batch) {
            auto it = std::find_if(files.begin(), files.end(), [&](const File& f) { return *f.path == p.path; });
            if (it == files.end()) it = files.insert(files.end(), File{&p.path, {}, 0});
            it->text += p.line;
            it->text += '\n';
            ++it->lines;
        }
        size_t failed = 0;
        for (const File& f : files) {
            std::string why;
            OwnFileStatus status = OwnFile::Append(*f.path, f.text, &why);
            // Something else at the path (a pipe nobody reads, a link to a device) is
            // never waited on: it is moved aside and a new file started.
            if (status == OwnFileStatus::NotRegular && OwnFile::KeepAside(*f.path)) {
                Debug::LogWarning(*f.path + " was not a regular file; kept it as " + *f.path + ".damaged");
                status = OwnFile::Append(*f.path, f.text, &why);
            }
            if (status == OwnFileStatus::Ok) continue;
            failed += f.lines;
            if (warned_.insert(*f.path).second) Debug::LogWarning("lines to " + *f.path + " are lost: " + why);
        }
        return failed;
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Pending> queue_;
    std::thread thread_;
    bool stop_ = false;
    unsigned long long queued_ = 0, written_ = 0;
    size_t failures_ = 0;
    std::set<std::string> warned_;  // writer thread only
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

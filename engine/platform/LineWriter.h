#pragma once
// Appends lines to files on one writer thread, so the main thread only queues.
// Lines to the same file keep their order. Flush() waits until everything queued
// so far is on disk; Shutdown() (at exit) drains the queue and stops the thread.
// Only regular files are written, checked without blocking: anything else at a
// path (a named pipe nobody reads, a device) is moved aside as NAME.damaged and
// a new file started, so no file can hold the writer or the end of the run.
#include <cstddef>
#include <string>

namespace mv {

class LineWriter {
public:
    // Queues text + "\n" for the file at path (created when missing).
    static void Append(const std::string& path, std::string line);
    static void Flush();
    static void Shutdown();
    // Lines that could not be written since the start (folder gone, disk full).
    static size_t Failures();
};

}  // namespace mv

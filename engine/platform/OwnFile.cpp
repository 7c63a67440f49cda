/*
 * Reads, replaces and appends to files through raw POSIX calls, with JSON loading built on top of
 * the read. Read and Append open first and check the open descriptor with fstat, so the file that
 * was checked is the one used. WriteAll reports its reason through errno, which callers must take
 * before another system call changes it. No state is kept between calls.
 */
#include "engine/platform/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/BoundedJson.h"

namespace mv {
namespace {

// The part after the last slash: "data/a.json" gives "a.json", and a path without a slash comes
// back whole.
std::string Name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Why(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

// Whether something other than a regular file sits at path (a pipe, a socket...).
bool SomethingElseAt(const std::string& path) {
    // Asked only after an open has failed, to explain the failure. stat can change errno, so
    // callers save it first.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// write may accept only part of the text: if it takes 4 of 10 bytes, the next round sends the
// other 6. Empty text succeeds without a write.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, yet callers build their message from it.
            if (n == 0) errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

OwnFileRead OwnFile::Read(const std::string& path, size_t maxBytes) {
    OwnFileRead r;
    // Non-blocking: a named pipe opens at once (and is then refused) instead of
    // waiting for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means a parent in the path is no folder, so the file cannot exist. Other causes
        // keep the default Failed.
        if (err == ENOENT || err == ENOTDIR) r.status = OwnFileStatus::Missing;
        else if (SomethingElseAt(path)) r.status = OwnFileStatus::NotRegular;
        r.error = r.status == OwnFileStatus::NotRegular ? "not a regular file" : Why("cannot open", err);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = OwnFileStatus::NotRegular;
        r.error = "not a regular file";
        return r;
    }
    // Refuses by the reported size before any buffer of that size is allocated.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        r.status = OwnFileStatus::TooLarge;
        r.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return r;
    }
    // The size is only a hint (the file may grow while it is read): read one byte
    // past the cap at most.
    r.text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        // A 10-byte file gets an 11-byte buffer, so the read that returns 0 still has room and
        // nothing grows. With a cap of 100, a growing file takes the buffer through 11, 22, 44, 88
        // and 101; a full 101 proves it too large.
        if (got == r.text.size()) {
            if (got > maxBytes) break;
            r.text.resize(std::min(r.text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            // A partly read file is never handed out; the status is still Failed.
            r.text.clear();
            r.error = Why("cannot read", err);
            return r;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        r.text.clear();
        r.status = OwnFileStatus::TooLarge;
        r.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return r;
    }
    r.text.resize(got);
    r.status = OwnFileStatus::Ok;
    return r;
}

bool OwnFile::WriteAtomically(const std::string& path, std::string_view text, std::string* error) {
    const std::string tmp = path + ".tmp";
    // err is passed by value, so the close and unlink here cannot overwrite the reason. An fd of
    // -1 means the descriptor is already closed.
    auto fail = [&](const char* what, int err, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        if (error) *error = Why(what, err);
        return false;
    };
    // Whatever an earlier run left at the side file's name goes first: the new one
    // is created afresh, never opened as something already there.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (error) *error = Why("cannot create the side file", errno);
        return false;
    }
    if (!WriteAll(fd, text)) return fail("cannot write", errno, fd);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) return fail("cannot flush", errno, fd);
    if (::close(fd) != 0) return fail("cannot close", errno, -1);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace the file", errno, -1);
    return true;
}

OwnFileStatus OwnFile::Append(const std::string& path, std::string_view text, std::string* error) {
    // Non-blocking: a named pipe nobody reads fails at once (ENXIO) instead of
    // holding the writer, and with it the end of the run, for good.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        const int err = errno;
        const bool other = err == ENXIO || SomethingElseAt(path);
        if (error) *error = other ? "not a regular file" : Why("cannot open", err);
        return other ? OwnFileStatus::NotRegular : OwnFileStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) *error = "not a regular file";
        return OwnFileStatus::NotRegular;
    }
    const bool written = WriteAll(fd, text);
    // Saved before close can replace it; it means something only when written is false.
    const int err = errno;
    if (::close(fd) != 0 && written) {
        if (error) *error = Why("cannot close", errno);
        return OwnFileStatus::Failed;
    }
    if (!written) {
        if (error) *error = Why("cannot write", err);
        return OwnFileStatus::Failed;
    }
    return OwnFileStatus::Ok;
}

bool OwnFile::KeepAside(const std::string& path) {
    return std::rename(path.c_str(), (path + ".damaged").c_str()) == 0;
}

bool OwnFile::LoadJson(const std::string& path, IfDamaged ifDamaged,
                       const std::function<void(const nlohmann::json&)>& use, std::string& problem) {
    problem.clear();
    OwnFileRead r = Read(path);
    if (r.status == OwnFileStatus::Missing) return false;
    std::string why = r.error;
    if (r.ok()) {
        // why starts as the read error and is replaced by the parser's reason or by what use()
        // threw, so one message below serves every failure.
        if (auto j = ParseBoundedJson(r.text, &why)) {
            try {
                use(*j);
                return true;
            } catch (const std::exception& e) {
                why = e.what();
            }
        }
    }
    const std::string name = Name(path);
    problem = name + " is unreadable (" + why + ")";
    if (ifDamaged == IfDamaged::KeepAside) {
        problem += KeepAside(path) ? "; kept it as " + name + ".damaged" : "; it could not be moved aside";
    }
    return false;
}

}  // namespace mv

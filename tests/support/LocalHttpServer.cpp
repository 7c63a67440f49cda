/*
 * Listens on a loopback port and answers connections one after another on a background thread.
 * Serve accepts, and Handle reads one request, records it, replies with the configured answer and
 * closes the connection. The test thread sets that answer and reads the records through members
 * guarded by mutex_, while stop_ is atomic and ends both the accept loop and an endless reply.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace mvtest {
namespace {

// Reads until the headers and the announced body are in, or 2 s pass.
std::string ReadRequest(int fd) {
    std::string data;
    size_t need = std::string::npos;
    char buf[4096];
    // Only idle polls add to waited, 50 ms each, so 40 of them end the read; arriving data costs
    // nothing.
    for (int waited = 0; waited < 2000;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) {
            waited += 50;
            continue;
        }
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
        size_t end = data.find("\r\n\r\n");
        // The full size is worked out once, when the blank line first appears. With it at offset
        // 80 and a Content-Length of 12, need is 80 + 4 + 12 = 96 bytes.
        if (end != std::string::npos && need == std::string::npos) {
            size_t length = 0;
            std::string lower = data.substr(0, end);
            // Header names are case-insensitive, so the search runs on a lower-case copy.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            size_t at = lower.find("content-length:");
            // 15 is the length of "content-length:"; strtoul skips the space after it. Without the
            // header, length stays 0 and the request ends at the blank line.
            if (at != std::string::npos) length = std::strtoul(lower.c_str() + at + 15, nullptr, 10);
            need = end + 4 + length;
        }
        if (need != std::string::npos && data.size() >= need) break;
    }
    return data;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back for url().
    addr.sin_port = 0;
    bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns; the connection queues until Serve accepts it.
    listen(listenFd_, 8);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Stop() {
    stop_ = true;
    // Joining before closing keeps Serve from polling a closed descriptor. A second call, as from
    // the destructor after an explicit Stop, finds nothing left to do.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
}

std::string LocalHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LocalHttpServer::Respond(int status, std::string body, std::string extraHeaders) {
    std::lock_guard<std::mutex> l(mutex_);
    status_ = status;
    body_ = std::move(body);
    extra_ = std::move(extraHeaders);
    endless_ = false;
}

void LocalHttpServer::RespondEndless(std::string chunk) {
    std::lock_guard<std::mutex> l(mutex_);
    status_ = 200;
    body_ = std::move(chunk);
    extra_.clear();
    endless_ = true;
}

std::vector<ReceivedRequest> LocalHttpServer::requests() {
    std::lock_guard<std::mutex> l(mutex_);
    return requests_;
}

void LocalHttpServer::ClearRequests() {
    std::lock_guard<std::mutex> l(mutex_);
    requests_.clear();
    requests_.shrink_to_fit();
}

void LocalHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle server takes to notice stop_.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd >= 0) Handle(fd);
    }
}

void LocalHttpServer::Handle(int fd) {
    std::string raw = ReadRequest(fd);
    ReceivedRequest r;
    size_t headEnd = raw.find("\r\n\r\n");
    // With no blank line headEnd is npos, so the whole text is parsed as the head and the body
    // stays empty.
    std::istringstream head(raw.substr(0, headEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> r.method >> r.path;
    while (std::getline(head, line)) {
        // getline splits at the newline only, leaving the carriage return on every header but the
        // last, whose line ending was cut off with the blank line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        r.headers.push_back(line);
    }
    if (headEnd != std::string::npos) r.body = raw.substr(headEnd + 4);
    std::string response;
    bool endless = false;
    {
        std::lock_guard<std::mutex> l(mutex_);
        // Recorded before the reply goes out, so a client holding its answer can already find its
        // request in requests().
        requests_.push_back(r);
        endless = endless_;
        response = "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Type: application/json\r\n" + extra_;
        // Without a Content-Length, the client can tell the body's end only by the connection
        // closing.
        if (endless) response += "Connection: close\r\n\r\n";
        else response += "Content-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    }
    // MSG_NOSIGNAL turns a hung-up client into an error return; otherwise SIGPIPE could end the
    // test process.
    bool sent = send(fd, response.data(), response.size(), MSG_NOSIGNAL) >= 0;
    if (endless) {
        timeval patience{2, 0};  // a client that stops reading ends the stream
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        std::string chunk;
        {
            std::lock_guard<std::mutex> l(mutex_);
            // A copy lets the stream run without the lock, so Respond() and requests() are not
            // held up by it.
            chunk = body_;
        }
        // An empty chunk would never advance total, hence the check for it.
        for (size_t total = 0; sent && !chunk.empty() && !stop_ && total < kMaxStreamBytes; total += chunk.size())
            sent = send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) >= 0;
    }
    close(fd);
}

}  // namespace mvtest

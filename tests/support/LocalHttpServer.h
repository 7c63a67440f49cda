#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, for tests only: answers
// every request with the status and body set beforehand and records what it got.
// One connection at a time; stopped (and its port freed) in the destructor.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mvtest {

struct ReceivedRequest {
    std::string method, path, body;
    std::vector<std::string> headers;
};

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string url() const;
    void Respond(int status, std::string body, std::string extraHeaders = "");
    // Answers 200 with no length and chunk sent over and over, as a broken or
    // hostile server would, until the client hangs up (or kMaxStreamBytes went
    // out, or the server stops).
    void RespondEndless(std::string chunk);
    static constexpr size_t kMaxStreamBytes = size_t{64} << 20;
    std::vector<ReceivedRequest> requests();
    void ClearRequests();
    void Stop();

private:
    void Serve();
    void Handle(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "{}", extra_;
    bool endless_ = false;
    std::vector<ReceivedRequest> requests_;
};

}  // namespace mvtest

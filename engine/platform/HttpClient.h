#pragma once
// HTTP(S) requests through libcurl on one worker thread. The answer (or the
// failure) is posted to the main thread, so callbacks may touch game state.
// While the network is unreachable a request fails at once, without trying.
// An answer whose body grows past the request's cap is cut off there and fails.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mv {

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;             // http:// or https:// only
    std::string body;
    std::string contentType;     // for POST bodies
    long timeoutMs = 10000;
    // The largest body taken; a longer answer (or an endless one) fails as soon as
    // it passes this, so a server cannot make the game hold what it sends.
    size_t maxBodyBytes = kDefaultMaxBody;
    static constexpr size_t kDefaultMaxBody = 1 << 20;
};

struct HttpResponse {
    long status = 0;       // 0 when no answer arrived
    std::string body;
    std::string error;     // transport failure (empty when an answer arrived)
    std::string retryAfter;  // the Retry-After header, if any
    // An answer in the 2xx range.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // The reason a request did not succeed, for logs.
    std::string Describe() const;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static void Send(HttpRequest request, Callback done);
    // Stops the worker; requests still queued or running are dropped and their
    // callbacks never run. Later Sends start it again.
    static void Shutdown();
    // Requests queued or running.
    static size_t InFlight();

    // application/x-www-form-urlencoded body, fields in the given order.
    static std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields);
    static std::string UrlEncode(const std::string& text);
};

}  // namespace mv

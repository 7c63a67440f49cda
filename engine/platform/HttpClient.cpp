/*
 * Runs HTTP requests one after another on a single worker thread with one reused curl handle. Send
 * answers a bad scheme or an unreachable network itself; other jobs pass through Add and the queue
 * to Run and Perform, and the answer returns as a callback posted to the main thread. The mutex
 * guards the queue, while stop_ and inFlight_ are atomic because the progress callback and
 * InFlight read them without it. The thread starts with the first Add, ends in Stop and starts
 * again with a later Add.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/platform/Reachability.h"

namespace mv {
namespace {

struct Job {
    HttpRequest request;
    HttpClient::Callback done;
};

// The body so far and the most it may hold.
struct BodySink {
    // Points at the response's own body, so the text gathers there directly.
    std::string* body;
    size_t cap;
    bool overflowed = false;
};

// Curl calls this for each piece of the body; returning anything but the number of bytes given
// fails the transfer.
size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * n;
    // The body never exceeds cap, so the subtraction cannot wrap. With cap 10 and 8 bytes held, a
    // piece of 2 fits and a piece of 3 is refused.
    if (bytes > sink->cap - sink->body->size()) {
        // Past the cap: stop the transfer here, before the body grows any further.
        sink->overflowed = true;
        return CURL_WRITEFUNC_ERROR;
    }
    sink->body->append(data, bytes);
    return bytes;
}

// Gets one header line at a time, in any letter case and with its line end: "Retry-After: 120\r\n"
// leaves "120". Lines that do not match must still return their full size, or curl aborts.
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    std::string line(data, size * n);
    const std::string name = "retry-after:";
    if (line.size() > name.size()) {
        std::string head = line.substr(0, name.size());
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == name) {
            std::string v = line.substr(name.size());
            while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.erase(v.begin());
            while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.pop_back();
            *static_cast<std::string*>(user) = v;
        }
    }
    return size * n;
}

class Worker {
public:
    ~Worker() { Stop(); }

    void Add(Job job) {
        // Curl's global setup must come before the first handle, so it runs before the thread can
        // start.
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        {
            std::lock_guard<std::mutex> l(mutex_);
            // The new thread needs this mutex before it looks at the queue, so it cannot miss the
            // job pushed below.
            if (!thread_.joinable()) {
                stop_ = false;
                thread_ = std::thread([this] { Run(); });
            }
            queue_.push_back(std::move(job));
            ++inFlight_;
        }
        wake_.notify_one();
    }

    // The mutex is released before the join, because Run must take it to see stop_ and leave.
    // stop_ stays true until Add starts a new thread.
    void Stop() {
        {
            std::lock_guard<std::mutex> l(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> l(mutex_);
        thread_ = std::thread();
        // Dropped jobs never reach the decrement in Run, so the count is cleared here.
        inFlight_ = 0;
    }

    size_t inFlight() const { return inFlight_.load(); }

private:
    void Run() {
        CURL* curl = curl_easy_init();
        std::unique_lock<std::mutex> l(mutex_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || !queue_.empty(); });
            if (stop_) break;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Unlocked during the transfer, so Add and Stop never wait for the network to get the
            // mutex.
            l.unlock();
            HttpResponse response = Perform(curl, job.request);
            l.lock();
            if (stop_) break;  // shutting down: the game is gone, drop the answer
            auto done = std::move(job.done);
            MainThread::Post([done, response] {
                if (done) done(response);
            });
            // The job stops counting once its callback is posted, which can be before the callback
            // has run.
            --inFlight_;
        }
        l.unlock();
        if (curl) curl_easy_cleanup(curl);
    }

    // A running transfer ends early when the client shuts down.
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Worker*>(self)->stop_ ? 1 : 0;
    }

    // On failure error is set, status stays 0 and body is empty. A 404 or 500 is no failure here:
    // error stays empty and the status tells.
    HttpResponse Perform(CURL* curl, const HttpRequest& r) {
        HttpResponse out;
        if (!curl) {
            out.error = "HTTP client unavailable";
            return out;
        }
        // Send checked this too, but the network may have gone while the job was queued.
        if (!Reachability::IsReachable()) {
            out.error = "network unreachable";
            return out;
        }
        // Clears the last request's options, such as POST and its body pointer, but keeps open
        // connections for reuse.
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
        // Configuration and servers give these URLs: never let them reach files or other schemes.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is handed back as the answer, so a 302 arrives with ok() false.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for timeouts, which is unsuitable in a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, r.timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, r.timeoutMs);
        BodySink sink{&out.body, r.maxBodyBytes};
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        // An announced length past the cap is refused before any of the body is read.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &out.retryAfter);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_slist* headers = nullptr;
        if (r.method == "POST") {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // Curl keeps only the pointer, so r.body must stay unchanged until the transfer
            // returns.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, r.body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
            if (!r.contentType.empty()) headers = curl_slist_append(headers, ("Content-Type: " + r.contentType).c_str());
        }
        headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        CURLcode code = curl_easy_perform(curl);
        // The handle refers to this list during the transfer, so it is freed only afterwards.
        curl_slist_free_all(headers);
        if (code != CURLE_OK) {
            const bool tooLarge = sink.overflowed || code == CURLE_FILESIZE_EXCEEDED;
            out.error = tooLarge ? "answer larger than " + std::to_string(r.maxBodyBytes) + " bytes"
                                 : std::string(curl_easy_strerror(code));
            out.body.clear();
            return out;
        }
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
        return out;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> inFlight_{0};
};

Worker& W() {
    static Worker w;
    return w;
}

}  // namespace

std::string HttpResponse::Describe() const {
    if (!error.empty()) return error;
    return "HTTP " + std::to_string(status);
}

void HttpClient::Send(HttpRequest request, Callback done) {
    const bool web = request.url.rfind("http://", 0) == 0 || request.url.rfind("https://", 0) == 0;
    if (!web || !Reachability::IsReachable()) {
        HttpResponse failed;
        failed.error = web ? "network unreachable" : "not an http(s) URL";
        // Even an immediate failure is posted, so done never runs inside Send.
        MainThread::Post([done = std::move(done), failed] {
            if (done) done(failed);
        });
        return;
    }
    W().Add({std::move(request), std::move(done)});
}

void HttpClient::Shutdown() { W().Stop(); }

size_t HttpClient::InFlight() { return W().inFlight(); }

// Works byte by byte, so a UTF-8 letter gives several escapes: "a é" becomes "a+%C3%A9". The plus
// for a space suits form bodies and queries, not URL paths.
std::string HttpClient::UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Encoding names and values keeps their own separators from splitting fields: a="1&2" and b=""
// give "a=1%262&b=".
std::string HttpClient::FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return body;
}

}  // namespace mv

#pragma once
// A multicast callback without arguments (or with one), as the game's screens and
// managers subscribe to each other.
#include <functional>
#include <utility>
#include <vector>

namespace moonvale {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    int Subscribe(Fn fn) {
        handlers_.emplace_back(++nextId_, std::move(fn));
        return nextId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    bool HasListeners() const { return !handlers_.empty(); }
    void Invoke(Args... args) const {
        // A copy: a handler may unsubscribe while the event runs.
        auto copy = handlers_;
        for (auto& h : copy) h.second(args...);
    }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Fn>> handlers_;
    int nextId_ = 0;
};

}  // namespace moonvale

#pragma once
// Sets the process time zone (TZ) for a scope, then restores it.
#include <cstdlib>
#include <ctime>
#include <string>

namespace mvtest {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        Set(tz);
    }
    ~ScopedTimeZone() {
        if (had_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Moves to another zone within the scope.
    static void Set(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

}  // namespace mvtest

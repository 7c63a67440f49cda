#pragma once
// Opens a link (the store page) with the OS's opener. Runs under the automation
// driver or in tests only record the link, so a script never leaves the game.
// Only store and web schemes are opened; anything else is refused.
#include <string>
#include <vector>

namespace mv {

class UrlOpener {
public:
    // True when the link was handed to the OS (or recorded).
    static bool Open(const std::string& url);
    static void SetRecordOnly(bool recordOnly);
    static bool RecordOnly();
    // Links handed over in this run, in order.
    static const std::vector<std::string>& Opened();
    static void Reset();
    // A link this opener accepts: a known scheme and no spaces or control characters.
    static bool Acceptable(const std::string& url);
};

}  // namespace mv

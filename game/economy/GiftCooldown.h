#pragma once
// The lobby gift's wait of 600 s after a gift, read from its stored stamp every
// frame on StampClock (a clock moved back and forward again gives no wait
// back). The stamp's text is parsed again only when it changes; a stamp later
// than every time seen (an older save's) is stored again as now, and an older
// save's local stamp again in UTC; an unreadable stamp is a finished wait.
#include <functional>
#include <string>

#include "game/util/Helper.h"

namespace moonvale {

class GiftCooldown {
public:
    static constexpr double kPeriod = 600.0;

    // How the stamp is read and rewritten (the player data store in the game).
    std::function<std::string()> readStamp;
    std::function<void(const std::string&)> writeStamp;
    // Optional: a number that changes whenever the stamp may have changed (the
    // store's revision); while it stays, the stamp is not read again.
    std::function<unsigned long long()> revision;

    // No stamp: the gift was never taken, it is offered.
    bool HasStamp();
    // Seconds left of the wait; 0 with no stamp or an unreadable one.
    double TimeLeft();
    // "{0:00}:{1:00}": whole minutes and whole seconds of the time left.
    static std::string Text(double timeLeft);

    // The gift a draw of 0..9 gives: an item kind, or coins.
    enum class Gift { Skin, Mouth, Circle, Eye, Coins };
    static Gift ForDraw(int draw);

private:
    const std::string& Stamp();

    StampCache cache_;
    std::string stamp_;
    unsigned long long seenRevision_ = 0;
    bool haveStamp_ = false;
};

}  // namespace moonvale

/*
 * Reports how long the lobby gift's wait still runs, formats it, and maps a draw to a gift kind.
 * TimeLeft fetches the text through Stamp, parses it through cache_, and may write a corrected
 * stamp back through writeStamp.
 */
#include "game/economy/GiftCooldown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/DateTimeText.h"
#include "game/util/StampClock.h"

namespace moonvale {

const std::string& GiftCooldown::Stamp() {
    if (!revision) {
        stamp_ = readStamp ? readStamp() : std::string();
    } else if (const auto r = revision(); !haveStamp_ || r != seenRevision_) {
        stamp_ = readStamp ? readStamp() : std::string();
        seenRevision_ = r;
        haveStamp_ = true;
    }
    return stamp_;
}

bool GiftCooldown::HasStamp() { return !Stamp().empty(); }

double GiftCooldown::TimeLeft() {
    const std::string& stamp = Stamp();
    if (stamp.empty() || !cache_.Read(stamp)) return 0.0;
    const auto now = StampClock::Now();
    if (cache_.time() > now || !cache_.utc()) {
        // A stamp later than every time seen is taken as now; an older save's
        // local stamp is stored again in UTC.
        const std::string stored = mv::DateTimeText::FormatUtc(std::min(cache_.time(), now));
        if (writeStamp) writeStamp(stored);
        cache_.Read(stored);
    }
    return Helper::RemainingWait(cache_.time(), kPeriod);
}

// Negative time counts as 0, and fractions are dropped: 125.9 s gives 2 minutes and 5 seconds.
std::string GiftCooldown::Text(double timeLeft) {
    const double left = timeLeft > 0 ? timeLeft : 0.0;
    const int minutes = static_cast<int>(std::floor(left / 60.0));
    const int seconds = static_cast<int>(std::floor(std::fmod(left, 60.0)));
    return Helper::FormatTime(minutes, seconds, false);
}

// Over draws 0 to 9 each of the five results has two numbers; a draw outside that range also gives
// coins.
GiftCooldown::Gift GiftCooldown::ForDraw(int draw) {
    switch (draw) {
        case 0: case 4: return Gift::Skin;
        case 1: case 5: return Gift::Mouth;
        case 2: case 6: return Gift::Circle;
        case 8: case 9: return Gift::Eye;
        default: return Gift::Coins;  // 3 and 7
    }
}

}  // namespace moonvale

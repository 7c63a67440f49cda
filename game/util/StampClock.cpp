#include "game/util/StampClock.h"

#include "engine/core/DateTimeText.h"
#include "engine/prefs/PlayerPrefs.h"

namespace moonvale {
namespace {

// The latest time seen in this run, and the stored text it started from: a
// stored text that changed under it (another store opened, the key deleted)
// starts it again from that text.
struct Latest {
    bool synced = false;
    unsigned long long revision = 0;
    std::string text;
    bool hasStored = false;
    mv::Clock::TimePoint stored{};
    mv::Clock::TimePoint latest{};
};

Latest& L() {
    static Latest latest;
    return latest;
}

void Sync() {
    Latest& l = L();
    const auto revision = mv::PlayerPrefs::Revision();
    if (l.synced && revision == l.revision) return;
    const std::string text = mv::PlayerPrefs::GetString(StampClock::kLatestKey, "");
    if (!l.synced || text != l.text) {
        l.text = text;
        l.hasStored = mv::DateTimeText::TryParseUtc(text, l.stored);
        l.latest = l.hasStored ? l.stored : mv::Clock::TimePoint::min();
    }
    l.synced = true;
    l.revision = revision;
}

void Store(mv::Clock::TimePoint t) {
    Latest& l = L();
    l.text = mv::DateTimeText::FormatUtc(t);
    mv::PlayerPrefs::SetString(StampClock::kLatestKey, l.text);
    l.hasStored = mv::DateTimeText::TryParseUtc(l.text, l.stored);
    l.revision = mv::PlayerPrefs::Revision();
}

}  // namespace

mv::Clock::TimePoint StampClock::Now() {
    const auto wall = mv::Clock::Now();
    if (!mv::PlayerPrefs::IsOpen()) return wall;
    Sync();
    Latest& l = L();
    if (wall > l.latest) l.latest = wall;
    if (!l.hasStored || std::chrono::duration<double>(l.latest - l.stored).count() >= kFlushSeconds) Store(l.latest);
    return l.latest;
}

std::string StampClock::Stamp() {
    const auto now = Now();
    const std::string text = mv::DateTimeText::FormatUtc(now);
    if (mv::PlayerPrefs::IsOpen() && text != L().text) Store(now);
    return text;
}

}  // namespace moonvale

// The lobby gift's countdown runs every frame, whichever screen is shown. This
// times one step read the plain way (the stamp from the store and parsed again
// every frame) against the game's reading, which reads the store again only
// when it was written and parses the stamp only when its text changed, on a
// real store in a temporary folder. Both produce the same countdown text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTimeText.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/GiftCooldown.h"
#include "game/util/Helper.h"

namespace {

struct Store {
    std::filesystem::path dir;
    Store() {
        mv::Debug::SetEcho(false);
        dir = std::filesystem::temp_directory_path() / ("moonvale-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        mv::PlayerPrefs::Open(dir.string());
        mv::PlayerPrefs::SetString("TimeLoginOpenGift", mv::DateTimeText::Format(mv::Clock::Now() -
                                                                               std::chrono::seconds(270)));
    }
    ~Store() {
        mv::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
};

std::string ReadStamp() { return mv::PlayerPrefs::GetString("TimeLoginOpenGift", ""); }

void BM_GiftStepParsedEveryFrame(benchmark::State& state) {
    Store store;
    for (auto _ : state) {
        const std::string stamp = ReadStamp();
        mv::Clock::TimePoint t;
        double left = 0;
        if (!stamp.empty() && mv::DateTimeText::TryParse(stamp, t))
            left = 600.0 - std::chrono::duration<double>(mv::Clock::Now() - t).count();
        benchmark::DoNotOptimize(moonvale::GiftCooldown::Text(left));
    }
}

void BM_GiftStepCached(benchmark::State& state) {
    Store store;
    moonvale::GiftCooldown gift;
    gift.readStamp = ReadStamp;
    gift.writeStamp = [](const std::string& s) { mv::PlayerPrefs::SetString("TimeLoginOpenGift", s); };
    gift.revision = mv::PlayerPrefs::Revision;
    for (auto _ : state) benchmark::DoNotOptimize(moonvale::GiftCooldown::Text(gift.TimeLeft()));
}

}  // namespace

BENCHMARK(BM_GiftStepParsedEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GiftStepCached)->Unit(benchmark::kMicrosecond);

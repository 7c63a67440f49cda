// What the sound manager's clips cost the start scene: opening every committed
// clip of the sound data (their headers: what loading them costs now, the samples
// waiting for a first play) and decoding them all, against decoding the lobby
// music alone (all a first launch plays before a level), in the same run with the
// device already open.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/audio/SoundData.h"

namespace {

struct OpenDevice {
    mv::Engine engine;
    int bytesPerSecond = 0;
    OpenDevice() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mv::AudioSystem::Get().EnsureOpen();
        bytesPerSecond = mv::AudioSystem::Get().bytesPerSecond();
    }
};

void BM_DecodeLobbyClip(benchmark::State& state) {
    OpenDevice device;
    for (auto _ : state)
        benchmark::DoNotOptimize(mv::AudioClip::Decode("sounds/AudiosLobby", true, device.bytesPerSecond));
}

void BM_DecodeEveryClip(benchmark::State& state) {
    OpenDevice device;
    for (auto _ : state)
        for (const auto& [name, field] : moonvale::SoundData::Fields())
            benchmark::DoNotOptimize(mv::AudioClip::Decode(std::string("sounds/") + name, true, device.bytesPerSecond));
}

void BM_OpenEveryClip(benchmark::State& state) {
    OpenDevice device;
    for (auto _ : state)
        for (const auto& [name, field] : moonvale::SoundData::Fields())
            benchmark::DoNotOptimize(mv::AudioClip::Open(std::string("sounds/") + name));
}

}  // namespace

BENCHMARK(BM_OpenEveryClip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLobbyClip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEveryClip)->Unit(benchmark::kMillisecond);

// What the sound manager's clips cost the start scene: decoding every committed
// clip of the sound data, against decoding the lobby music alone (all a first
// launch plays before a level), in the same run with the device already open.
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

}  // namespace

BENCHMARK(BM_DecodeLobbyClip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEveryClip)->Unit(benchmark::kMillisecond);

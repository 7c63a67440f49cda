// Cost of the procedural art, drawn from scratch each iteration: the whole icon
// atlas, the first icon sprite a fresh library is asked for, one shop skin and
// one eye sheet, the screens' atlas. The baseline fills a plain 128 x 128 texture, so the others can
// be read as ratios against it in the same run.
#include <benchmark/benchmark.h>

#include "content/art/ArtLibrary.h"
#include "content/art/FacePainter.h"
#include "content/art/SkinPainter.h"
#include "content/art/UiArt.h"
#include "engine/core/Debug.h"

namespace {
using namespace moonvale;

void BM_BaselineFillTexture128(benchmark::State& state) {
    for (auto _ : state) {
        mv::Texture t(128, 128, "Plain");
        t.Fill({0.2f, 0.4f, 0.6f, 1.f});
        benchmark::DoNotOptimize(t.pixels().data());
    }
}
BENCHMARK(BM_BaselineFillTexture128)->Unit(benchmark::kMicrosecond);

void BM_WholeAtlas(benchmark::State& state) {
    mv::Debug::SetEcho(false);
    for (auto _ : state) {
        ArtLibrary::ClearCache();
        benchmark::DoNotOptimize(ArtLibrary::Atlas()->pixels().data());
    }
}
BENCHMARK(BM_WholeAtlas)->Unit(benchmark::kMillisecond);

// The screens' whole atlas (panels, pills, buttons, UI icons), drawn from scratch:
// read against BM_WholeAtlas above.
void BM_ScreensAtlas(benchmark::State& state) {
    mv::Debug::SetEcho(false);
    for (auto _ : state) {
        UiArt::ClearCache();
        benchmark::DoNotOptimize(UiArt::Atlas()->pixels().data());
    }
}
BENCHMARK(BM_ScreensAtlas)->Unit(benchmark::kMillisecond);

void BM_FirstSpriteHatCrown(benchmark::State& state) {
    for (auto _ : state) {
        ArtLibrary::ClearCache();
        benchmark::DoNotOptimize(ArtLibrary::Sprite("HatCrown").get());
    }
}
BENCHMARK(BM_FirstSpriteHatCrown)->Unit(benchmark::kMillisecond);

void BM_OneSkin(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SkinPainter::Paint(SkinPainter::ShopOutfit(3), "Skin3").get());
}
BENCHMARK(BM_OneSkin)->Unit(benchmark::kMillisecond);

void BM_OneEyeSheet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FacePainter::Eye(5).get());
}
BENCHMARK(BM_OneEyeSheet)->Unit(benchmark::kMillisecond);

}  // namespace

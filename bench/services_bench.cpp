// What the main thread pays for one analytics event (the line itself is written
// by the line-writer thread), against formatting the same line alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/LineWriter.h"
#include "game/services/AnalyticsPlatform.h"

namespace {

// A data folder of its own for the run, removed afterwards.
struct ScratchFolder {
    std::string path = (std::filesystem::temp_directory_path() / "moonvale-bench-XXXXXX").string();
    bool ok = mkdtemp(path.data()) != nullptr;
    ScratchFolder() {
        if (ok) mv::DataFolder::Set(path);
        moonvale::AnalyticsPlatform::Reset();
    }
    ~ScratchFolder() {
        mv::LineWriter::Flush();
        mv::DataFolder::Set("");
        if (ok) std::filesystem::remove_all(path);
    }
};

constexpr int kEvents = 20000;  // a fixed count keeps the file the writer thread fills small

void BM_AnalyticsLineAlone(benchmark::State& state) {
    int level = 0;
    for (auto _ : state) {
        nlohmann::ordered_json line;
        line["time"] = moonvale::AnalyticsPlatform::TimeStamp();
        line["event"] = "level_start";
        line["params"] = {{"level", ++level}};
        benchmark::DoNotOptimize(line.dump());
    }
}

void BM_AnalyticsEvent(benchmark::State& state) {
    ScratchFolder folder;
    if (!folder.ok) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int level = 0;
    for (auto _ : state) moonvale::AnalyticsPlatform::LogEvent("level_start", {{"level", ++level}});
}

}  // namespace

BENCHMARK(BM_AnalyticsLineAlone)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyticsEvent)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);

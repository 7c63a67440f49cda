#include "content/BenchRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "content/BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"

namespace moonvale {
namespace {
constexpr int kFirstBenchIndex = 900;
constexpr int kWarmupFrames = 30;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}
}  // namespace

int RunBench(const BenchOptions& o, const std::function<int()>& frame) {
    std::stringstream list(o.scenes);
    std::string name;
    int index = kFirstBenchIndex;
    while (std::getline(list, name, ',')) {
        mv::SceneManager::RegisterScene(index, "Bench-" + name, [name](mv::Scene&) { BuildBenchScene(name); });
        mv::SceneManager::LoadScene(index++);
        int drawCalls = 0;
        for (int i = 0; i < kWarmupFrames; ++i) drawCalls = frame();
        std::vector<double> ms;
        ms.reserve(o.frames);
        for (int i = 0; i < o.frames; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            drawCalls = frame();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::printf("bench %s %s: frames %d median %.3f ms p90 %.3f ms draw calls %d", name.c_str(),
                    o.headless ? "headless" : "windowed", o.frames, Percentile(ms, 0.5), Percentile(ms, 0.9),
                    drawCalls);
        if (auto* r = mv::Engine::Get().FindModule<mv::Renderer>(); r && r->ready()) {
            const mv::RenderStats& st = r->stats();
            std::printf(" (ui %d) triangles %d culled %d", st.uiDrawCalls, st.triangles, st.culled);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace moonvale

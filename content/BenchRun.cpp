#include "content/BenchRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/BenchScene.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace moonvale {
namespace {
constexpr int kFirstBenchIndex = 900;
constexpr int kWarmupFrames = 30;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

const mv::Renderer* ReadyRenderer() {
    auto* r = mv::Engine::Get().FindModule<mv::Renderer>();
    return r && r->ready() ? r : nullptr;
}

// One measured frame. Headless there is no renderer to ask for the UI's draw
// list, so it is built here: the figure then covers the UI's layout and batching too.
double TimedFrame(const std::function<void()>& frame, bool headless) {
    auto t0 = std::chrono::steady_clock::now();
    frame();
    if (headless)
        if (auto* ui = mv::Engine::Get().FindModule<mv::UiSystem>()) ui->BuildDrawList();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

// Resident memory so far: the peak, and the anonymous part now.
void PrintBenchMemory() {
    const mv::ProcessMemory m = mv::ProcessMemory::Now();
    if (m.peakResidentKb && m.anonymousKb)
        std::printf("memory: peak rss %.1f MB anon %.1f MB\n", m.peakResidentKb / 1024.0, m.anonymousKb / 1024.0);
    std::fflush(stdout);
}

void MeasureFrames(const std::string& name, int frames, const std::function<void()>& frame) {
    const bool headless = ReadyRenderer() == nullptr;
    for (int i = 0; i < kWarmupFrames; ++i) TimedFrame(frame, headless);
    std::vector<double> ms;
    ms.reserve(frames);
    for (int i = 0; i < frames; ++i) ms.push_back(TimedFrame(frame, headless));
    std::printf("bench %s %s: frames %d median %.4f ms p90 %.4f ms", name.c_str(), headless ? "headless" : "windowed",
                frames, Percentile(ms, 0.5), Percentile(ms, 0.9));
    // Meshes of the last frame: the renderer's own count, or headless the same frustum test.
    if (const mv::Renderer* r = ReadyRenderer()) {
        const mv::RenderStats& st = r->stats();
        std::printf(" draw calls %d (ui %d) triangles %d meshes drawn %d culled %d at lower detail %d", st.drawCalls,
                    st.uiDrawCalls, st.triangles, st.instances, st.culled, st.lod);
    } else if (const mv::Camera* cam = mv::Camera::main()) {
        const MeshesInView m = CountMeshesInView(*cam);
        std::printf(" meshes drawn %d culled %d", m.drawn, m.culled);
    }
    std::printf("\n");
    std::fflush(stdout);
}

int RunBench(const BenchOptions& o, const std::function<void()>& frame) {
    std::stringstream list(o.scenes);
    std::string name;
    int index = kFirstBenchIndex;
    while (std::getline(list, name, ',')) {
        if (!IsBenchScene(name)) {  // checked up front, so a typo fails before any measuring
            std::fprintf(stderr, "moonvale: unknown bench scene '%s' (known: empty, reference)\n", name.c_str());
            return 2;
        }
    }
    list = std::stringstream(o.scenes);
    while (std::getline(list, name, ',')) {
        mv::SceneManager::RegisterScene(index, "Bench-" + name, [name](mv::Scene&) { BuildBenchScene(name); });
        mv::SceneManager::LoadScene(index++);
        MeasureFrames(name, o.frames, frame);
    }
    return 0;
}

bool ParseBenchCommand(const std::vector<std::string>& args, int defaultFrames, BenchCommand& out) {
    out = BenchCommand{};
    out.frames = defaultFrames;
    if (args.size() < 2) return false;
    out.name = args[1];
    size_t next = 2;
    if (next < args.size() && args[next] != "tap-every") {
        if (!mv::AutomationDriver::ParseInt(args[next], out.frames) || out.frames < 1) return false;
        ++next;
    }
    if (next == args.size()) return true;
    // tap-every N X Y: a press on one frame and its release on the next, every N frames.
    if (args.size() != next + 4 || args[next] != "tap-every") return false;
    if (!mv::AutomationDriver::ParseInt(args[next + 1], out.tapEvery) || out.tapEvery < 2) return false;
    return mv::AutomationDriver::ParseFloat(args[next + 2], out.tapAt.x) &&
           mv::AutomationDriver::ParseFloat(args[next + 3], out.tapAt.y);
}

void RegisterBenchCommands(int defaultFrames) {
    // bench NAME [FRAMES] [tap-every N X Y]: measures what the game shows now, as a
    // bench scene is measured, optionally tapping a canvas point every N frames.
    mv::AutomationDriver::RegisterCommand("bench", [defaultFrames](mv::CommandContext& c) {
        BenchCommand b;
        if (!ParseBenchCommand(c.args, defaultFrames, b)) {
            c.error = "usage: bench NAME [FRAMES] [tap-every N X Y] (FRAMES from 1, N from 2)";
            return false;
        }
        int frame = 0;
        const glm::vec2 at = mv::AutomationDriver::CanvasToScreen(b.tapAt.x, b.tapAt.y);
        MeasureFrames(b.name, b.frames, [&] {
            if (b.tapEvery > 0) {
                if (frame % b.tapEvery == 0) mv::Input::FeedPress(at);
                else if (frame % b.tapEvery == 1) mv::Input::FeedRelease(at);
            }
            ++frame;
            c.driver.RunFrames(1);
        });
        // A measurement never leaves a finger down.
        if (b.tapEvery > 0 && (frame - 1) % b.tapEvery == 0) {
            mv::Input::FeedRelease(at);
            c.driver.RunFrames(1);
        }
        return true;
    });
    mv::AutomationDriver::RegisterCommand("bench-memory", [](mv::CommandContext&) {
        PrintBenchMemory();
        return true;
    });
}

}  // namespace moonvale

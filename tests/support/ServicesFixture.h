#pragma once
// GameTest with the local services pointed at the test's data folder and reset
// to a fresh start; Lines() reads a JSON-lines file the services wrote.
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/UiAutomation.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LineWriter.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Reachability.h"
#include "game/services/AnalyticsPlatform.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/ServicesConfig.h"
#include "game/services/ZephalRemoteConfig.h"
#include "tests/support/GameFixture.h"

namespace mvtest {

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::DataFolder::Set(dataDir.string());
        ResetServices();
    }
    void TearDown() override {
        mv::HttpClient::Shutdown();
        mv::LineWriter::Flush();
        ResetServices();
        mv::DataFolder::Set("");
        mv::Clock::Reset();
        GameTest::TearDown();
    }
    static void ResetServices() {
        moonvale::ZephalRemoteConfig::Reset();
        moonvale::AnalyticsPlatform::Reset();
        mv::LocalNotifications::Reset();
        moonvale::ServicesConfig::ClearOverrides();
        moonvale::AnalyticsRevenueAds::FirebaseID.clear();
        mv::Reachability::SetOverride(std::nullopt);
        mv::Reachability::SetHeadless(true);
    }
    std::vector<std::string> RawLines(const std::string& file) {
        mv::LineWriter::Flush();
        std::vector<std::string> out;
        std::ifstream in(dataDir / file);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    std::vector<nlohmann::json> Lines(const std::string& file) {
        std::vector<nlohmann::json> out;
        for (auto& line : RawLines(file)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Events of analytics.jsonl with this name.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& l : Lines("analytics.jsonl"))
            if (l.value("event", "") == name) out.push_back(l);
        return out;
    }
    // Runs a driver command; returns the error ("" when it passed).
    std::string Run(const std::string& line) {
        mv::UiAutomation::Register();
        mv::AutomationDriver driver([this] { Frames(1); });
        std::string error;
        bool quit = false;
        driver.Execute(line, 1, error, quit);
        return error;
    }
    // Runs frames until pred holds. The services' answers come from worker threads through
    // the main-thread queue: between frames this sleeps until something is posted there, so
    // there is no count of polls for a loaded machine to run out of. Fails, saying how long
    // and how many frames it waited, after a generous limit of real time.
    static constexpr std::chrono::seconds kWaitLimit{60};
    template <class Pred>
    ::testing::AssertionResult FramesUntil(Pred pred, std::chrono::seconds limit = kWaitLimit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int frames = 0;
        while (!pred()) {
            if (!mv::MainThread::WaitForWork(deadline))
                return ::testing::AssertionFailure() << "nothing came back from the services' workers in "
                                                     << limit.count() << " s (" << frames << " frames run)";
            Frames(1);
            ++frames;
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace mvtest

/*
 * Runs the local store page and review steps and logs their outcomes. A review takes two calls:
 * RequestReviewFlow hands out a numbered ReviewInfo, and LaunchReviewFlow accepts it once and
 * opens the sheet set by SetSheet. The flow counters and the sheet are shared static state, and
 * both callbacks are posted to the main thread rather than called directly.
 */
#include "game/services/InAppReview.h"

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LineWriter.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "game/services/AnalyticsPlatform.h"
#include "game/services/ServicesConfig.h"

namespace moonvale {
namespace {

struct State {
    InAppReview::Sheet sheet;
    int lastFlow = 0;
    int usedFlow = 0;
};
State& S() {
    static State s;
    return s;
}

void Record(const char* action, nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
    const std::string path = mv::DataFolder::Path("store.jsonl");
    if (path.empty()) return;
    nlohmann::ordered_json line;
    line["time"] = AnalyticsPlatform::TimeStamp();
    line["action"] = action;
    // Extra fields follow time and action; one with the same key would overwrite it.
    for (auto& [k, v] : extra.items()) line[k] = v;
    mv::LineWriter::Append(path, line.dump());
}

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::ErrorLaunching: return "ErrorLaunching";
        case ReviewErrorCode::SheetMissing: return "SheetMissing";
    }
    return "Unknown";
}

bool InAppReview::OpenStorePage() {
    const std::string url = ServicesConfig::StoreUrl();
    const bool opened = mv::UrlOpener::Open(url);
    Record("open_store", {{"url", url}, {"opened", opened}});
    return opened;
}

void InAppReview::RequestReviewFlow(RequestDone done) {
    const bool online = mv::Reachability::IsReachable();
    std::shared_ptr<ReviewInfo> info;
    // Numbers start at 1, above the initial usedFlow of 0. Offline, info stays null and the
    // callback gets NetworkError.
    if (online) info = std::make_shared<ReviewInfo>(ReviewInfo{++S().lastFlow});
    const ReviewErrorCode code = online ? ReviewErrorCode::NoError : ReviewErrorCode::NetworkError;
    Record("review_requested", {{"error", ReviewErrorName(code)}});
    mv::MainThread::Post([done = std::move(done), info, code] {
        if (done) done(info, code);
    });
}

void InAppReview::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchDone done) {
    auto finish = [done](ReviewErrorCode code) {
        mv::MainThread::Post([done, code] {
            if (done) done(code);
        });
    };
    // Comparing with <= also retires older flows: once flow 3 is launched, 1 and 2 are refused as
    // well as a second launch of 3.
    if (!info || info->flow <= S().usedFlow) {
        Record("review_launch", {{"error", ReviewErrorName(ReviewErrorCode::ErrorLaunching)}});
        finish(ReviewErrorCode::ErrorLaunching);
        return;
    }
    // Marked used before the sheet is looked for, so a launch that ends in SheetMissing still
    // spends the flow and a retry needs a new request.
    S().usedFlow = info->flow;
    if (!S().sheet) {
        Record("review_launch", {{"error", ReviewErrorName(ReviewErrorCode::SheetMissing)}});
        finish(ReviewErrorCode::SheetMissing);
        return;
    }
    Record("review_launch", {{"error", ReviewErrorName(ReviewErrorCode::NoError)}});
    // Dismissal arrives as 0 stars and is logged as not submitted, yet the caller gets NoError
    // either way and cannot tell the two apart.
    S().sheet([finish](int stars) {
        Record("review", {{"stars", stars}, {"submitted", stars > 0}});
        finish(ReviewErrorCode::NoError);
    });
}

void InAppReview::SetSheet(Sheet sheet) { S().sheet = std::move(sheet); }

// Both counters go back together; with usedFlow left at 3, new flows 1 to 3 would be refused. The
// sheet stays set.
void InAppReview::Reset() {
    S().lastFlow = 0;
    S().usedFlow = 0;
}

}  // namespace moonvale

#pragma once
// The store's services, kept locally: opening the application's store page and
// the in-app review (a review flow is requested, then launched as a sheet over
// the game until the player submits or dismisses it). Every step is a line of
// store.jsonl in the data folder. Answers come on the main thread, a frame later.
#include <functional>
#include <memory>
#include <string>

namespace moonvale {

enum class ReviewErrorCode { NoError = 0, NetworkError = 1, ErrorLaunching = 2, SheetMissing = 3 };
const char* ReviewErrorName(ReviewErrorCode code);

// What a requested flow hands to the launch; single use.
struct ReviewInfo {
    int flow = 0;
};

class InAppReview {
public:
    using RequestDone = std::function<void(std::shared_ptr<ReviewInfo>, ReviewErrorCode)>;
    using LaunchDone = std::function<void(ReviewErrorCode)>;
    // Shows the review sheet; the sheet calls back with the stars given (0: dismissed).
    using Sheet = std::function<void(std::function<void(int stars)>)>;

    // Opens the store page (ServicesConfig::StoreUrl) with the OS's opener.
    static bool OpenStorePage();
    // Fails with NetworkError while the store cannot be reached.
    static void RequestReviewFlow(RequestDone done);
    // Shows the sheet for a requested flow; ErrorLaunching for a used or missing one.
    static void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchDone done);
    // The scene data that draws the sheet; without one a launch fails with SheetMissing.
    static void SetSheet(Sheet sheet);
    static void Reset();
};

}  // namespace moonvale

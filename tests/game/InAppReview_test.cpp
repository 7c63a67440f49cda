// The store page link and the in-app review flow, with what store.jsonl keeps.
#include <fstream>

#include "engine/platform/UrlOpener.h"
#include "game/services/InAppReview.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Checks store links and review flows without leaving the process. The link opener is put in
// record-only mode, the review sheet is a callback supplied by the test, and results are read back
// from store.jsonl. Review answers arrive on a later frame, so a test requests a flow, runs frames
// to receive its info, launches with that info and runs frames again. The opener, the sheet and
// the review state are static, so SetUp resets them after the base fixture has started.
class StoreTest : public mvtest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        mv::UrlOpener::SetRecordOnly(true);
        mv::UrlOpener::Reset();
        InAppReview::Reset();
        // With no sheet installed a launch answers SheetMissing, so a test that expects a sheet
        // must install its own.
        InAppReview::SetSheet(nullptr);
    }
    void TearDown() override {
        // A test's sheet captures locals of the test body by reference, so it must not stay
        // installed after the body has ended.
        InAppReview::SetSheet(nullptr);
        ServicesTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the next call reads it.
    void WriteServices(const std::string& json) { std::ofstream(dataDir / "services.json") << json; }
};

TEST_F(StoreTest, TheStoreLinkCarriesThePackageOrTheConfiguredLink) {
    struct Case {
        const char* services;  // services.json, or null for none
        const char* opened;
    };
    const Case cases[] = {
        {nullptr, "market://details?id=com.moonvale.detective"},
        {R"({"package_name": "com.example.sleuth"})", "market://details?id=com.example.sleuth"},
        // Not a package identifier: it would change the link, so the built-in one stays.
        {R"({"package_name": "x&id=evil"})", "market://details?id=com.moonvale.detective"},
        {R"({"store_url": "https://store.example/app/42"})", "https://store.example/app/42"},
    };
    for (const Case& c : cases) {
        // Each case starts without a configuration file. Removing a file that does not exist is no
        // error here.
        std::filesystem::remove(dataDir / "services.json");
        if (c.services) WriteServices(c.services);
        // Clearing the record for each case keeps its size at one, so entry 0 is this case's link.
        mv::UrlOpener::Reset();
        // The configuration changes between calls in one process, so OpenStorePage has to pick up
        // the current file each time.
        EXPECT_TRUE(InAppReview::OpenStorePage()) << c.opened;
        ASSERT_EQ(mv::UrlOpener::Opened().size(), 1u);
        EXPECT_EQ(mv::UrlOpener::Opened()[0], c.opened);
    }
    auto lines = Lines("store.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["action"], "open_store");
    EXPECT_EQ(lines[3]["url"], "https://store.example/app/42");
}

TEST_F(StoreTest, OnlyStoreAndWebLinksAreOpened) {
    // Besides foreign schemes, a web link with nothing after the slashes, one containing a space
    // or line break, and an empty one are refused.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "https://a\nb", ""})
        EXPECT_FALSE(mv::UrlOpener::Acceptable(bad)) << bad;
    for (const char* good : {"market://details?id=a.b", "https://x.example/p?q=1", "itms-apps://apps.example/id1"})
        EXPECT_TRUE(mv::UrlOpener::Acceptable(good)) << good;
    WriteServices(R"({"store_url": "file:///etc/passwd"})");
    EXPECT_FALSE(InAppReview::OpenStorePage());
    // A refused link reaches neither the opener nor its record, yet the attempt is still logged
    // with opened set to false.
    EXPECT_TRUE(mv::UrlOpener::Opened().empty());
    EXPECT_EQ(Lines("store.jsonl").at(0)["opened"], false);
}

TEST_F(StoreTest, ARequestedFlowShowsTheSheetOnceAndAnswersWhenItCloses) {
    // Keeps the callback the flow hands to the sheet, so the test decides when the sheet closes.
    std::function<void(int)> closeSheet;
    int sheets = 0;
    InAppReview::SetSheet([&](std::function<void(int)> close) {
        ++sheets;
        closeSheet = std::move(close);
    });
    std::shared_ptr<ReviewInfo> info;
    // Starts on a different code from the expected one, so NoError can come only from the
    // callback.
    ReviewErrorCode requested = ReviewErrorCode::ErrorLaunching;
    InAppReview::RequestReviewFlow([&](std::shared_ptr<ReviewInfo> i, ReviewErrorCode e) {
        info = std::move(i);
        requested = e;
    });
    EXPECT_FALSE(info);  // answers a frame later, like the store
    Frames(1);
    ASSERT_TRUE(info);
    EXPECT_EQ(requested, ReviewErrorCode::NoError);

    // An empty optional means the callback has not run, which no error code could express.
    std::optional<ReviewErrorCode> launched;
    InAppReview::LaunchReviewFlow(info, [&](ReviewErrorCode e) { launched = e; });
    Frames(5);
    EXPECT_EQ(sheets, 1);
    EXPECT_FALSE(launched) << "the flow ends only when the sheet closes";
    // The 5 is the star count, which comes back in the third log line below.
    closeSheet(5);
    Frames(1);
    EXPECT_EQ(launched, ReviewErrorCode::NoError);

    // The same flow cannot be launched twice.
    launched.reset();
    // Passing the used info again must be refused before the sheet is called, which is why the
    // sheet count stays at one.
    InAppReview::LaunchReviewFlow(info, [&](ReviewErrorCode e) { launched = e; });
    Frames(1);
    EXPECT_EQ(launched, ReviewErrorCode::ErrorLaunching);
    EXPECT_EQ(sheets, 1);

    auto lines = Lines("store.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["action"], "review");
    EXPECT_EQ(lines[2]["stars"], 5);
}

TEST_F(StoreTest, OfflineTheRequestFailsAndWithoutASheetTheLaunchDoes) {
    mv::Reachability::SetOverride(false);
    std::optional<ReviewErrorCode> requested;
    std::shared_ptr<ReviewInfo> info;
    InAppReview::RequestReviewFlow([&](std::shared_ptr<ReviewInfo> i, ReviewErrorCode e) {
        info = i;
        requested = e;
    });
    Frames(1);
    EXPECT_EQ(requested, ReviewErrorCode::NetworkError);
    EXPECT_FALSE(info);
    EXPECT_STREQ(ReviewErrorName(*requested), "NetworkError");

    mv::Reachability::SetOverride(true);
    // The failed request left info null, so a second one, now online, must supply it before the
    // launch.
    InAppReview::RequestReviewFlow([&](std::shared_ptr<ReviewInfo> i, ReviewErrorCode) { info = i; });
    Frames(1);
    std::optional<ReviewErrorCode> launched;
    // The info is valid and SetUp installed no sheet, so the missing sheet is what stops this
    // launch.
    InAppReview::LaunchReviewFlow(info, [&](ReviewErrorCode e) { launched = e; });
    Frames(1);
    EXPECT_EQ(launched, ReviewErrorCode::SheetMissing);
}

}  // namespace

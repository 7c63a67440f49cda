// The services tests' wait: it wakes on a worker's answer, not on a timer, and says so
// when no answer comes.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/MainThread.h"
#include "tests/support/ServicesFixture.h"

namespace {

class ServicesWaitTest : public mvtest::ServicesTest {};

TEST_F(ServicesWaitTest, AWorkersAnswerWakesTheWaitWithNoFramesSpentPolling) {
    std::atomic<bool> answered{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        mv::MainThread::Post([&] { answered = true; });
    });
    const int64_t before = engine->frameCount();
    const bool got = FramesUntil([&] { return answered.load(); });
    worker.join();
    ASSERT_TRUE(got);
    // One frame runs the answer; a timer-driven wait would have run a frame every few ms.
    EXPECT_EQ(engine->frameCount() - before, 1);
}

TEST_F(ServicesWaitTest, NoAnswerFailsSayingHowLongItWaited) {
    auto result = FramesUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), ::testing::HasSubstr("nothing came back from the services' workers in 1 s"));
}

}  // namespace

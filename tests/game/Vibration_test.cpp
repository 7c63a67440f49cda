// Vibration through the player's setting, down to the haptic device.
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/audio/VibrationController.h"
#include "game/progress/PlayerDataManager.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;

namespace {

// Appends each requested length to a list and reports success. The list is held by reference
// because the device itself is handed over to Haptics, while the tests go on reading the lengths
// from the fixture.
class FakeVibrator : public mv::HapticDevice {
public:
    explicit FakeVibrator(std::vector<int>& rumbles) : rumbles_(rumbles) {}
    std::string name() const override { return "fake vibrator"; }
    bool Rumble(int milliseconds) override {
        rumbles_.push_back(milliseconds);
        return true;
    }

private:
    std::vector<int>& rumbles_;
};

class VibrationTest : public mvtest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mv::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
        // The device has to be in place before the frame below, because VibrationController's
        // Start runs in that frame and keeps a device it finds already set.
        mv::Haptics::Get().SetDevice(std::make_unique<FakeVibrator>(rumbles));
        vibration = mv::GameObject::Create("GameManager")->AddComponent<VibrationController>();
        Frames(1);
    }
    std::vector<int> rumbles;
    VibrationController* vibration = nullptr;
};

TEST_F(VibrationTest, SettingOnRumblesTheDeviceAndLogs) {
    vibration->Vibrate(100);
    EXPECT_EQ(rumbles, std::vector<int>{100});
    EXPECT_TRUE(mv::Debug::Contains("Vibrated"));
    EXPECT_EQ(mv::Haptics::Get().count(), 1);
    EXPECT_EQ(mv::Haptics::Get().lastMs(), 100);
    EXPECT_EQ(mv::Haptics::Get().device()->name(), "fake vibrator");  // Start kept the given device
}

TEST_F(VibrationTest, SettingOffDoesNothing) {
    PlayerDataManager::Instance->SetVibraSetting(false);
    vibration->Vibrate(100);
    EXPECT_TRUE(rumbles.empty());
    EXPECT_FALSE(mv::Debug::Contains("Vibrated"));
    EXPECT_EQ(mv::Haptics::Get().count(), 0);
    EXPECT_FALSE(mv::Haptics::Get().lastMs().has_value());
}

// Requests are counted whether or not a device exists, and a zero length counts too: after 250 and
// 0 the count is 2 and the last length is 0, which differs from the empty value seen when nothing
// was requested.
TEST_F(VibrationTest, WithoutADeviceARequestIsOnlyRecorded) {
    mv::Haptics::Get().SetDevice(nullptr);
    vibration->Vibrate(250);
    vibration->Vibrate(0);
    EXPECT_EQ(mv::Haptics::Get().count(), 2);
    EXPECT_EQ(mv::Haptics::Get().lastMs(), 0);
    EXPECT_TRUE(rumbles.empty());
}

TEST_F(VibrationTest, NoDeviceIsLookedForWhereNoneIsAllowed) {
    mv::Haptics::SetDeviceAllowed(false);
    // The old engine is destroyed first; assigning the new one directly would construct it while
    // the old one still existed.
    engine.reset();
    engine = std::make_unique<mv::Engine>();
    mv::Haptics::Get().Init();
    EXPECT_EQ(mv::Haptics::Get().device(), nullptr);
    mv::Haptics::Get().Vibrate(100);
    EXPECT_EQ(mv::Haptics::Get().count(), 1);
    // The permission is static, so it outlives the engine and would otherwise carry over into
    // later tests in the same process.
    mv::Haptics::SetDeviceAllowed(true);
}

}  // namespace

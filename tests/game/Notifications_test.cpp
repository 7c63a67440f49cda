// The reminder notification: channels, schedule, move, delivery, cancel, ids across runs.
#include "engine/core/GameObject.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/NotificationManager.h"
#include "tests/support/ServicesFixture.h"

using namespace moonvale;

namespace {

// Replays app launches against the local notification store and checks what each one leaves
// scheduled. Launch() resets the in-memory notification state and starts a new manager;
// EndLaunch() destroys that manager but leaves the stored notifications and the saved ids for the
// next launch. Tests move the clock between launches to reach the three outcomes: a pending
// reminder is moved, a delivered one is cancelled, and a missing one is replaced under a new id.
class NotificationsTest : public mvtest::ServicesTest {
protected:
    // One launch: the manager starts in a fresh scene object, as in the main scene.
    NotificationManager* Launch() {
        mv::LocalNotifications::Reset();  // a new process reads the file again
        auto* m = mv::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        // The manager does its work once a frame runs, so callers can check the results as soon as
        // this returns.
        Frames(1);
        return m;
    }
    void EndLaunch(NotificationManager* m) {
        mv::DestroyImmediate(m->gameObject());
        Frames(1);
    }
};

TEST_F(NotificationsTest, AStartRegistersBothChannelsAndSchedulesADayAhead) {
    // Read before the launch; the 2 s tolerance on the fire time covers what passes in between.
    const int64_t now = mv::LocalNotifications::NowSeconds();
    NotificationManager* m = Launch();
    auto channels = mv::LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].id, "channel_lucky");
    EXPECT_EQ(channels[0].name, "Spin Channel");
    EXPECT_EQ(channels[1].id, "channel_open_app");
    EXPECT_EQ(channels[1].description, "Open App notifications");
    EXPECT_EQ(channels[1].importance, 3);
    auto all = mv::LocalNotifications::All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, 1);
    EXPECT_EQ(m->identifierOpenApp, 1);
    EXPECT_EQ(all[0].channel, "channel_open_app");
    EXPECT_EQ(all[0].content.smallIcon, "icon_small");
    EXPECT_EQ(all[0].content.largeIcon, "icon_large");
    EXPECT_NEAR(static_cast<double>(all[0].content.fireAt), static_cast<double>(now + 86400), 2.0);
    // The open-app reminder takes its title and text from the Spin lists, though it goes out on
    // the other channel. Any entry of the lists is accepted.
    const auto& spin = m->data.DictDataNoti[TypeNoti::Spin];
    EXPECT_EQ(spin.ListTitles.size(), 4u);
    EXPECT_NE(std::find(spin.ListTitles.begin(), spin.ListTitles.end(), all[0].content.title), spin.ListTitles.end());
    EXPECT_NE(std::find(spin.ListContents.begin(), spin.ListContents.end(), all[0].content.text),
              spin.ListContents.end());
}

TEST_F(NotificationsTest, LaunchesOnTheSameDayMoveTheOneReminder) {
    EndLaunch(Launch());
    for (int i = 0; i < 4; ++i) {
        // Four steps of an hour put the last launch 4 hours after the first. The fire time must be
        // a day after the last launch, which shows that the reminder was moved and not just kept.
        mv::Clock::Advance(3600);
        EndLaunch(Launch());
    }
    auto all = mv::LocalNotifications::All();
    ASSERT_EQ(all.size(), 1u);  // five launches, still one reminder
    EXPECT_EQ(all[0].id, 1);
    EXPECT_NEAR(static_cast<double>(all[0].content.fireAt),
                static_cast<double>(mv::LocalNotifications::NowSeconds() + 86400), 2.0);
    EXPECT_EQ(mv::PlayerPrefs::GetInt(NotificationManager::kIdOpenAppKey), 1);
}

TEST_F(NotificationsTest, ADeliveredReminderIsCancelledAndNoneScheduled) {
    EndLaunch(Launch());
    // 5 seconds past the 86400 of the schedule, so the reminder is due.
    mv::Clock::Advance(86400 + 5);
    Frames(70);  // the platform delivers due ones each second
    auto all = mv::LocalNotifications::All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].delivered);
    EXPECT_EQ(mv::LocalNotifications::Status(1), mv::NotificationStatus::Delivered);
    // This launch finds the reminder delivered, cancels it and schedules nothing. The saved id
    // stays 1, which is what the next launch looks up in vain.
    EndLaunch(Launch());
    EXPECT_TRUE(mv::LocalNotifications::All().empty());
    // The launch after that finds no notification under the kept id: a fresh one, with a new id.
    EndLaunch(Launch());
    all = mv::LocalNotifications::All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, 2);
    EXPECT_EQ(mv::PlayerPrefs::GetInt(NotificationManager::kIdOpenAppKey), 2);
}

TEST_F(NotificationsTest, TheStoreFileKeepsItsFormAndTheLuckyWheelReminderItsOwnId) {
    NotificationManager* m = Launch();
    m->SendNotiLuckyWheel();
    // The open-app reminder took id 1 at launch, so the wheel's gets 2 and is saved under its own
    // key.
    EXPECT_EQ(m->identifierSpin, 2);
    EXPECT_EQ(mv::PlayerPrefs::GetInt(NotificationManager::kIdSpinKey), 2);
    // Reads the file itself and not the API, so a renamed key or status word fails here.
    std::ifstream in(dataDir / "notifications.json");
    auto j = nlohmann::json::parse(in);
    // ASSERT, because the next line indexes the second entry.
    ASSERT_EQ(j["notifications"].size(), 2u);
    auto& n = j["notifications"][1];
    for (const char* key : {"id", "channel", "title", "text", "smallIcon", "largeIcon", "fireAt", "status"})
        EXPECT_TRUE(n.contains(key)) << key;
    EXPECT_EQ(n["channel"], "channel_lucky");
    EXPECT_EQ(n["status"], "scheduled");
    EXPECT_EQ(j["channels"][0]["importance"], 3);
}

TEST_F(NotificationsTest, WithoutAStoreNothingIsScheduled) {
    // Changed before Launch(), so the manager already starts without a store.
    mv::DataFolder::Set("");
    NotificationManager* m = Launch();
    // Real ids start at 1, so 0 means that nothing was scheduled.
    EXPECT_EQ(m->identifierOpenApp, 0);
    EXPECT_EQ(mv::LocalNotifications::Status(0), mv::NotificationStatus::Unavailable);
}

}  // namespace

#pragma once
// Schedules the reminder that invites a player back a day after their last start.
// Placed in the main scene; does its work once, when it starts. The ids of the
// last reminders are kept in the preference store ("NotiIdOpenApp", "NotiIdSpin"),
// so every start moves the one pending reminder instead of adding another.
#include <string>

#include "engine/platform/LocalNotifications.h"
#include "game/core/Singleton.h"
#include "game/services/DataNotification.h"

namespace moonvale {

class NotificationManager : public Singleton<NotificationManager> {
public:
    int identifierSpin = 0;
    int identifierOpenApp = 0;
    mv::NotificationChannel channelLucky{"channel_lucky", "Spin Channel", "Spin notifications", 3};
    mv::NotificationChannel channelOpenApp{"channel_open_app", "Open App Channel", "Open App notifications", 3};
    DataNotification data = DataNotification::Default();

    void Start() override;
    void InitNotiChanel();
    void SendNotiOpenApp();
    void SendNotiLuckyWheel();

    static constexpr const char* kIdOpenAppKey = "NotiIdOpenApp";
    static constexpr const char* kIdSpinKey = "NotiIdSpin";

private:
    // The common procedure of both reminders; the id is read and kept under key.
    void SendReminder(int& identifier, const char* key, const std::string& channel);
};

}  // namespace moonvale

/*
 * Books a notification with a randomly picked title and text one day ahead, or moves the one still
 * pending. Start registers both channels before it plans the open-app reminder; the lucky wheel
 * reminder waits for its own call.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

namespace moonvale {
namespace {

const std::string& PickOne(const std::vector<std::string>& list) {
    // Returned by reference, so it has to outlive the call.
    static const std::string none;
    if (list.empty()) return none;  // an authoring error; an empty line beats a crash
    // Needs Range to leave out its upper bound: three texts give the indices 0 to 2.
    return list[static_cast<size_t>(mv::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void NotificationManager::Start() {
    InitNotiChanel();
    SendNotiOpenApp();
}

void NotificationManager::InitNotiChanel() {
    mv::LocalNotifications::RegisterChannel(channelLucky);
    mv::LocalNotifications::RegisterChannel(channelOpenApp);
}

void NotificationManager::SendNotiOpenApp() { SendReminder(identifierOpenApp, kIdOpenAppKey, channelOpenApp.id); }

void NotificationManager::SendNotiLuckyWheel() { SendReminder(identifierSpin, kIdSpinKey, channelLucky.id); }

void NotificationManager::SendReminder(int& identifier, const char* key, const std::string& channel) {
    // The id kept from an earlier run replaces the field's value, so the status below is that of
    // the earlier reminder.
    identifier = mv::PlayerPrefs::GetInt(key, identifier);
    // Both reminders use the Spin texts.
    const DataNoti& texts = data.DictDataNoti[TypeNoti::Spin];
    mv::LocalNotification n;
    n.title = PickOne(texts.ListTitles);
    n.text = PickOne(texts.ListContents);
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.fireAt = mv::LocalNotifications::NowSeconds() + 24 * 3600;
    switch (mv::LocalNotifications::Status(identifier)) {
        case mv::NotificationStatus::Scheduled:
            mv::LocalNotifications::Update(n, identifier, channel);
            break;
        case mv::NotificationStatus::Delivered:
            mv::LocalNotifications::Cancel(identifier);
            break;
        case mv::NotificationStatus::Unknown:
            identifier = mv::LocalNotifications::Send(n, channel);
            // Kept at once, so that the next start finds this reminder and can move it.
            mv::PlayerPrefs::SetInt(key, identifier);
            break;
        case mv::NotificationStatus::Unavailable:
            break;
    }
}

}  // namespace moonvale

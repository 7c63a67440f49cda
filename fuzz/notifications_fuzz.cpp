// notifications.json, the platform's store of local notifications, read at its
// first use and then used as the reminders use it: a channel registered, every
// stored id asked for, a reminder sent a day ahead, updated and cancelled.
// Whatever the file held, the new reminder gets an id no stored notification
// has, reads back as scheduled, and everything saved reads back the same at the
// next start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "fuzz/FuzzDataFolder.h"

using mv::LocalNotifications;
using mv::NotificationStatus;

namespace {

bool Same(const mv::StoredNotification& a, const mv::StoredNotification& b) {
    return a.id == b.id && a.channel == b.channel && a.delivered == b.delivered && a.content.title == b.content.title &&
           a.content.text == b.content.text && a.content.smallIcon == b.content.smallIcon &&
           a.content.largeIcon == b.content.largeIcon && a.content.fireAt == b.content.fireAt;
}

bool Same(const std::vector<mv::NotificationChannel>& a, const std::vector<mv::NotificationChannel>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].name != b[i].name || a[i].description != b[i].description ||
            a[i].importance != b[i].importance)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mvfuzz::FuzzDataFolder::Get().Put("notifications.json", data, size);
    LocalNotifications::Reset();
    const std::vector<mv::StoredNotification> stored = LocalNotifications::All();
    const std::string channel = "channel_lucky";
    LocalNotifications::RegisterChannel({channel, "Spin Channel", "Spin notifications", 3});
    for (const auto& n : stored) (void)LocalNotifications::Status(n.id);

    mv::LocalNotification reminder{"title", "text", "icon_small", "icon_large",
                                   LocalNotifications::NowSeconds() + 24 * 3600};
    const int id = LocalNotifications::Send(reminder, channel);
    if (id <= 0) std::abort();
    for (const auto& n : stored)
        if (n.id == id) std::abort();
    if (LocalNotifications::Status(id) != NotificationStatus::Scheduled) std::abort();
    reminder.text = "moved";
    if (!LocalNotifications::Update(reminder, id, channel)) std::abort();

    const auto saved = LocalNotifications::All();
    const auto channels = LocalNotifications::Channels();
    LocalNotifications::Reset();
    const auto read = LocalNotifications::All();
    if (read.size() != saved.size() || !Same(LocalNotifications::Channels(), channels)) std::abort();
    for (size_t i = 0; i < read.size(); ++i)
        if (!Same(read[i], saved[i])) std::abort();

    LocalNotifications::Cancel(id);
    if (LocalNotifications::Status(id) != NotificationStatus::Unknown) std::abort();
    LocalNotifications::Reset();  // what this input allocated goes with it
    mvfuzz::FuzzDataFolder::EndInput();
    return 0;
}

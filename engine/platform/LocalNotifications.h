#pragma once
// The platform's local notifications, kept in notifications.json in the data
// folder: channels, and notifications that are scheduled until their fire time
// (Unix seconds of the game clock) passes and delivered afterwards. Due ones are
// delivered at the first use and then each second; in a desktop session a
// delivered one is also shown with notify-send (never in headless runs).
// Main thread only.
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct LocalNotification {
    std::string title, text;
    std::string smallIcon, largeIcon;
    int64_t fireAt = 0;  // Unix seconds
};

// 0 when the service has no such notification.
enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2, Unavailable = 3 };

struct StoredNotification {
    int id = 0;
    std::string channel;
    LocalNotification content;
    bool delivered = false;
};

// What notifications.json holds.
struct NotificationFile {
    std::vector<NotificationChannel> channels;
    std::vector<StoredNotification> items;
    int nextId = 1;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // The new notification's id, or 0 when the service is unavailable. Ids count from 1
    // up to the largest int and then round again, never giving one still kept.
    static int Send(const LocalNotification& n, const std::string& channel);
    // Replaces a scheduled notification's content in place; false when there is none.
    static bool Update(const LocalNotification& n, int id, const std::string& channel);
    static NotificationStatus Status(int id);
    static void Cancel(int id);
    // Marks due notifications delivered; returns how many. A desktop session shows at
    // most kShownAtOnce of them, the last folding in the rest ("N more notifications").
    static int DeliverDue();

    static std::vector<NotificationChannel> Channels();
    static std::vector<StoredNotification> All();
    // Forget the in-memory copy; the next use reads the file again.
    static void Reset();
    // Seconds of the game clock, as fire times count them.
    static int64_t NowSeconds();

    // notifications.json's text as the store reads it; throws (std::exception) when it
    // is not JSON, nests too deep or has a field of the wrong type.
    static NotificationFile ParseFile(std::string_view text);

    static constexpr size_t kShownAtOnce = 3;
};

}  // namespace mv

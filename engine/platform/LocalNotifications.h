#pragma once
// The platform's local notifications, kept in notifications.json in the data
// folder: channels, and notifications that are scheduled until their fire time
// (Unix seconds of the game clock) passes and delivered afterwards. Due ones are
// delivered at the first use and then each second; in a desktop session a
// delivered one is also shown with notify-send (never in headless runs).
// Main thread only.
#include <cstdint>
#include <string>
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

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // The new notification's id (from 1, never reused), or 0 when the service is unavailable.
    static int Send(const LocalNotification& n, const std::string& channel);
    // Replaces a scheduled notification's content in place; false when there is none.
    static bool Update(const LocalNotification& n, int id, const std::string& channel);
    static NotificationStatus Status(int id);
    static void Cancel(int id);
    // Marks due notifications delivered; returns how many.
    static int DeliverDue();

    static std::vector<NotificationChannel> Channels();
    static std::vector<StoredNotification> All();
    // Forget the in-memory copy; the next use reads the file again.
    static void Reset();
    // Seconds of the game clock, as fire times count them.
    static int64_t NowSeconds();
};

}  // namespace mv

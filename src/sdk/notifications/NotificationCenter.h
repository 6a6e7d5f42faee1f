#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "sdk/LocalTime.h"

#include <memory>
#include <optional>
#include <string>

namespace sdk {

struct Activity;

enum class Permission { Granted, Pending, Refused };

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 0;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    Instant fireTime;
    /// No repeat unless it is positive.
    std::chrono::seconds repeatInterval{0};
    std::string smallIcon;
    engine::Color iconColor;
    /// Handed back when the notification arrives or is tapped.
    std::string intentData;
    /// Of a custom notification; -1 for a plain one.
    int backgroundIndex = -1;
};

struct NotificationIntent {
    int id = -1;
    std::string data;
};

/// The device's local-notification service.
class INotificationCenter {
public:
    /// Keeps the schedules in the data folder and delivers them while the game runs.
    static std::shared_ptr<INotificationCenter> MakeDefault();
    virtual ~INotificationCenter() = default;

    /// Asks the user, where that is needed.
    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces the notification with the same id.
    virtual void Send(LocalNotification notification) = 0;
    /// Whether it is scheduled or shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelShown(int id) = 0;

    /// Of the notification whose tap opened the app.
    virtual std::optional<NotificationIntent> OpeningIntent() const = 0;

    /// A notification has arrived while the app runs. Emitted on the main loop.
    engine::Signal<const NotificationIntent&> onArrived;
};

/// The maker's com.kestrune.custom_notification.NotificationHelper, for notifications with a background.
class NotificationHelper {
public:
    /// Schedules them with the notification center.
    static std::shared_ptr<NotificationHelper> MakeDefault();
    virtual ~NotificationHelper() = default;

    virtual void init(bool enableLog, const Activity& activity) = 0;
    virtual void unityScheduleTime(const std::string& json) = 0;
    virtual void unityScheduleDate(const std::string& json) = 0;
    /// The JSON {"id", "extraData"} of the notification that opened the app.
    virtual std::optional<std::string> getIntentExtraData() = 0;
    virtual void cancel(int id) = 0;
};

} // namespace sdk

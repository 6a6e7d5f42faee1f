#pragma once

#include "platform-services/notifications/ScheduleData.h"
#include "sdk/notifications/NotificationCenter.h"

namespace Kestrune::Internal {

/// The way out for notifications with a custom background.
class ICustomNotificationBridge {
public:
    virtual ~ICustomNotificationBridge() = default;

    virtual void Schedule(const ScheduleDataTime& data) = 0;
    virtual void Schedule(const ScheduleDataDay& data) = 0;
    /// Of the notification that opened the app; nothing if that cannot be read.
    virtual std::optional<sdk::NotificationIntent> GetNotificationData() = 0;
    virtual void CancelNotification(int id) = 0;
};

class AndroidCustomNotificationBridge final : public ICustomNotificationBridge {
public:
    explicit AndroidCustomNotificationBridge(bool enableLog);

    void Schedule(const ScheduleDataTime& data) override;
    void Schedule(const ScheduleDataDay& data) override;
    std::optional<sdk::NotificationIntent> GetNotificationData() override;
    void CancelNotification(int id) override;

private:
    struct IntentExtraData;

    sdk::NotificationHelper& _notificationHelper;
};

/// The bridge of the platform that the app was built for.
class DefaultCustomNotificationBridge final : public ICustomNotificationBridge {
public:
    explicit DefaultCustomNotificationBridge(bool enableLog) : _bridge(enableLog) {}

    void Schedule(const ScheduleDataTime& data) override { _bridge.Schedule(data); }
    void Schedule(const ScheduleDataDay& data) override { _bridge.Schedule(data); }
    std::optional<sdk::NotificationIntent> GetNotificationData() override {
        return _bridge.GetNotificationData();
    }
    void CancelNotification(int id) override { _bridge.CancelNotification(id); }

private:
    AndroidCustomNotificationBridge _bridge;
};

} // namespace Kestrune::Internal

#pragma once

#include "engine/core/Math.h"
#include "framework/IService.h"
#include "framework/ObserverManager.h"
#include "platform-services/notifications/ScheduleData.h"

namespace Kestrune {

class IAnalyticsManager;

struct NotificationObserver {
    using Callback = std::function<void(int id, const std::string& extraData)>;

    /// While the app was running.
    Callback OnNotificationShown;
    /// The app was opened from it.
    Callback OnNotificationClicked;
};

/// Local notifications. Schedules are dropped until it has started, and for good if the user refuses them.
class IUnityMobileNotification : public IObserverManager<NotificationObserver> {
public:
    static constexpr ServiceAttribute Service{"IUnityMobileNotification"};

    /// Waits for as long as the user leaves the permission question open.
    virtual Task<> Initialize() = 0;
    virtual void Schedule(ScheduleDataTime data) = 0;
    virtual void Schedule(ScheduleDataDay data) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void Dispose() = 0;
};

namespace UnityMobileNotificationBuilder {

struct Builder {
    /// Told of shown and tapped notifications, if there is one. It must outlive the package.
    IAnalyticsManager* AnalyticsManager = nullptr;
    Color IconColor;
    /// Whether the helper for custom notifications logs.
    bool EnableLog = false;

    std::unique_ptr<IUnityMobileNotification> Build() const;
};

} // namespace UnityMobileNotificationBuilder

} // namespace Kestrune

#pragma once

#include "platform-services/notifications/IUnityMobileNotification.h"

namespace Kestrune::Internal {

/// The package's upper layer. It wraps each notification's extra data together with a tracking record, and
/// unwraps and reports it when the notification comes back.
class AnalyticsUnityMobileNotification
    : public ObserverManager<NotificationObserver, IUnityMobileNotification> {
public:
    Task<> Initialize() override;
    void Schedule(ScheduleDataTime data) override;
    void Schedule(ScheduleDataDay data) override;
    void CancelNotification(int id) override;
    void Dispose() override { _handle.Dispose(); }

    /// Null if there is none.
    virtual IAnalyticsManager* AnalyticsManager() const = 0;
    virtual void SetAnalyticsManager(IAnalyticsManager* analyticsManager) = 0;
    /// The layer below.
    virtual IUnityMobileNotification& Bridge() const = 0;
    virtual void SetBridge(std::unique_ptr<IUnityMobileNotification> bridge) = 0;

private:
    struct MergedData;

    static void Wrap(ScheduleData& data);
    static std::optional<MergedData> TryParseMergedValue(int id, const std::string& mergedValue);
    void OnNotificationShown(int id, const std::string& mergedValue);
    void OnNotificationClicked(int id, const std::string& mergedValue);
    void TrackAnalytics(int id, const std::string& trackingValue, const std::string& evName) const;

    ObserverHandle _handle;
};

} // namespace Kestrune::Internal

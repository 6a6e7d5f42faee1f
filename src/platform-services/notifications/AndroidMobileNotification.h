#pragma once

#include "engine/scene/Component.h"
#include "platform-services/notifications/CustomNotificationBridge.h"
#include "platform-services/notifications/IUnityMobileNotification.h"

namespace Kestrune::Internal {

/// Tells the package when the app gains the focus, as it does after a tap on a notification.
class NotificationMono final : public Component {
public:
    Signal<> onApplicationFocused;

private:
    void OnApplicationFocus(bool focused) override {
        if (focused)
            onApplicationFocused.Emit();
    }
};

/// The package's lower layer, which talks to the device.
class AndroidMobileNotification final
    : public ObserverManager<NotificationObserver, IUnityMobileNotification>,
      public Tracked {
public:
    AndroidMobileNotification(Color iconColor, std::string smallIcon, bool enableLog);

    Task<> Initialize() override;
    void Schedule(ScheduleDataTime data) override;
    void Schedule(ScheduleDataDay data) override;
    void CancelNotification(int id) override;
    void Dispose() override;

    std::optional<sdk::NotificationIntent> GetDataFromClickedNotification();

private:
    /// If so, makes room for it.
    bool CanShowNotification(int id);
    template <class Data>
    void Send(Data data, sdk::Instant fireTime, std::chrono::seconds repeatInterval);
    void OnNotificationShown(const sdk::NotificationIntent& intent);
    void CheckNotificationClicked();

    sdk::INotificationCenter& _center;
    std::unique_ptr<ICustomNotificationBridge> _customNotificationBridge;
    Color _iconColor;
    std::string _smallIcon;
    bool _initialized = false;
    std::optional<int> _subscription;
};

} // namespace Kestrune::Internal

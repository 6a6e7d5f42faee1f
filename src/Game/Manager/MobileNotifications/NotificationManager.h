/*
 * Declares the notification manager that owns one platform service and adds the replace-by-id rule
 * on top of it. The service is built with the manager, but `Initialize` must be awaited before it
 * is ready for use.
 */
#pragma once

#include "Game/Manager/MobileNotifications/INotificationManager.h"
#include "platform-services/notifications/IUnityMobileNotification.h"

namespace Game {

class NotificationManager final : public INotificationManager {
public:
    Task<bool> Initialize() override;
    void Destroy() override;

    void AddNotifyFromNow(std::string_view moduleId, int id, std::string_view title, std::string_view message,
                          int delaySeconds, int repeatSeconds) override;
    void AddNotifyExactly(std::string_view moduleId, int id, std::string_view title, std::string_view message,
                          int hour, int minute, int repeat) override;
    void CancleNotify(int id) override;
    void DisposeRegister(Action action) override;

private:
    std::unique_ptr<IUnityMobileNotification> _notificationService =
        UnityMobileNotificationBuilder::Builder().Build();
    // Collects the actions from `DisposeRegister`; emitted and emptied in `Destroy`.
    Signal<> _disposeAction;
};

} // namespace Game

/*
 * Passes the game's notification requests to the platform service, as a schedule by delay or by
 * time of day. Both ways cancel the id first, so a repeated request replaces the pending one.
 * Actions registered along the way wait in a signal until `Destroy`.
 */
#include "Game/Manager/MobileNotifications/NotificationManager.h"

namespace Game {

Task<bool> NotificationManager::Initialize() {
    co_await _notificationService->Initialize();
    co_return true;
}

// The service is disposed of before the registered actions run. Clearing the signal afterwards
// keeps a second `Destroy` from running them again.
void NotificationManager::Destroy() {
    _notificationService->Dispose();
    _disposeAction.Emit();
    _disposeAction.Clear();
}

void NotificationManager::AddNotifyFromNow(std::string_view /*moduleId*/, int id, std::string_view title,
                                           std::string_view message, int delaySeconds, int repeatSeconds) {
    // Must come before `Schedule`: the new notification has the same id, and a later cancel would
    // hit it too.
    CancleNotify(id);
    _notificationService->Schedule(ScheduleDataTime(id, std::string(title), std::string(message))
                                       .AddDelay(delaySeconds)
                                       .AddRepeat(repeatSeconds));
}

void NotificationManager::AddNotifyExactly(std::string_view /*moduleId*/, int id, std::string_view title,
                                           std::string_view message, int hour, int minute, int repeat) {
    CancleNotify(id);
    _notificationService->Schedule(ScheduleDataDay(id, std::string(title), std::string(message))
                                       .AddTime(hour, minute)
                                       .AddRepeat(repeat));
}

void NotificationManager::CancleNotify(int id) {
    _notificationService->CancelNotification(id);
}

void NotificationManager::DisposeRegister(Action action) {
    _disposeAction.Connect(std::move(action));
}

} // namespace Game

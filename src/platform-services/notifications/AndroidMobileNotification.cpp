/*
 * Schedules, cancels and reports local notifications over two routes: the device's notification
 * centre for plain ones, the custom bridge for those with a background. Initialize settles the
 * permission, then registers the channel and listens for arrivals; until that has succeeded, both
 * Schedule overloads drop their data. They turn their timing into an instant and an interval and
 * meet in Send, which picks the route. Taps take another path: each focus gain looks for the
 * notification that opened the app and passes it to the observers, whether or not Initialize has
 * succeeded.
 */
#include "platform-services/notifications/AndroidMobileNotification.h"

#include "engine/core/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "framework/FastLog.h"
#include "framework/platform/Platform.h"
#include "sdk/AppInfo.h"
#include "sdk/Service.h"

namespace Kestrune::Internal {
namespace {

constexpr const char* ChannelId = "default_channel";
constexpr int DefaultImportance = 3;
/// Devices up to this level never ask the user.
constexpr int LastSdkWithoutPrompt = 32;

} // namespace

AndroidMobileNotification::AndroidMobileNotification(Color iconColor, std::string smallIcon, bool enableLog)
    : _center(sdk::Get<sdk::INotificationCenter>()),
      _customNotificationBridge(std::make_unique<DefaultCustomNotificationBridge>(enableLog)),
      _iconColor(iconColor), _smallIcon(std::move(smallIcon)) {
    auto& mono = Scenes::PersistentRoot().AddChild("AndroidMobileNotification").Add<NotificationMono>();
    mono.onApplicationFocused.Connect(*this, &AndroidMobileNotification::CheckNotificationClicked);
}

Task<> AndroidMobileNotification::Initialize() {
    _center.RequestPermission();
    // Only a device up to level 32 that reads Granted skips the wait. Level 33 goes through it
    // even when Granted, and then finds its condition already met.
    if (_center.PermissionStatus() != sdk::Permission::Granted ||
        AndroidVersion::SDKInt() > LastSdkWithoutPrompt) {
        co_await WaitUntil([this] { return _center.PermissionStatus() != sdk::Permission::Pending; });
        if (_center.PermissionStatus() != sdk::Permission::Granted)
            co_return;
    }
    _center.RegisterChannel({ChannelId, "Default Channel", DefaultImportance, "All notifications"});
    _subscription = _center.onArrived.Connect(*this, &AndroidMobileNotification::OnNotificationShown);
    _initialized = true;
}

void AndroidMobileNotification::Schedule(ScheduleDataTime data) {
    if (!CanShowNotification(data.Id))
        return;
    FastLog::Info(fmt::format("[Kestrune] Notification RepeatFromNow at {0}s Repeat after {1}s",
                              data.DelaySeconds, data.RepeatSeconds));
    Send(data, sdk::Now() + std::chrono::seconds(data.DelaySeconds),
         std::chrono::seconds(data.RepeatSeconds));
}

void AndroidMobileNotification::Schedule(ScheduleDataDay data) {
    if (!CanShowNotification(data.Id))
        return;
    FastLog::Info(fmt::format("[Kestrune] Notification RepeatAtExactlyTime at {0}h{1}m Repeat each {2} days",
                              data.AtHour, data.AtMinute, data.RepeatAfterDays));
    // Two days become 172800 seconds on the way into Send, which takes its interval in seconds.
    Send(data, sdk::TodayAt(data.AtHour, data.AtMinute), std::chrono::days(data.RepeatAfterDays));
}

// Cancels what _center holds under the id, so that the schedule about to be sent there replaces
// it.
bool AndroidMobileNotification::CanShowNotification(int id) {
    if (_initialized)
        _center.Cancel(id);
    else
        FastLog::Warn("[Kestrune] Notification not initialized");
    return _initialized;
}

// A template because UseBackground exists only in the two derived types and differs between them:
// background 0 takes the bridge after a delay, but the centre at a time of day. The type also
// picks the bridge's Schedule overload.
template <class Data>
void AndroidMobileNotification::Send(Data data, sdk::Instant fireTime, std::chrono::seconds repeatInterval) {
    data.Title = data.Title.value_or(sdk::AppInfo::Name);
    // The bridge gets the data itself, so fireTime and repeatInterval go unused on this route.
    if (data.UseBackground())
        return _customNotificationBridge->Schedule(data);
    _center.Send({.id = data.Id,
                  .channel = ChannelId,
                  .title = *data.Title,
                  .text = data.Message,
                  .fireTime = fireTime,
                  .repeatInterval = std::max(repeatInterval, {}),
                  .smallIcon = _smallIcon,
                  .iconColor = _iconColor,
                  .intentData = data.ExtraData.value_or("")});
}

void AndroidMobileNotification::CancelNotification(int id) {
    // Both are asked, since nothing here records which route an id took.
    _customNotificationBridge->CancelNotification(id);
    _center.Cancel(id);
}

void AndroidMobileNotification::Dispose() {
    if (_subscription)
        _center.onArrived.Disconnect(*_subscription);
}

std::optional<sdk::NotificationIntent> AndroidMobileNotification::GetDataFromClickedNotification() {
    const std::optional<sdk::NotificationIntent> intent = _center.OpeningIntent();
    if (!intent)
        return _customNotificationBridge->GetNotificationData();
    _center.CancelShown(intent->id);
    // A negative id counts as no notification, though CancelShown has already run for it.
    return intent->id >= 0 ? intent : std::nullopt;
}

void AndroidMobileNotification::OnNotificationShown(const sdk::NotificationIntent& intent) {
    FastLog::Info(fmt::format("[Kestrune] Notification Shown {0} {1}", intent.id, intent.data));
    DispatchTo(&NotificationObserver::OnNotificationShown, intent.id, intent.data);
}

void AndroidMobileNotification::CheckNotificationClicked() {
    if (const auto intent = GetDataFromClickedNotification()) {
        FastLog::Info(fmt::format("[Kestrune] Notification Clicked {0} {1}", intent->id, intent->data));
        DispatchTo(&NotificationObserver::OnNotificationClicked, intent->id, intent->data);
    }
}

} // namespace Kestrune::Internal

/*
 * Schedules notifications through the bridge and reports to analytics when they are shown or
 * clicked. Scheduling swaps the caller's extra data for a JSON envelope that holds it beside a
 * tracking object. When a callback hands the envelope back, it is opened, the original data goes
 * to the observers and an event is logged. Initialize registers those callbacks, so it has to run
 * before either can happen.
 */
#include "platform-services/notifications/AnalyticsUnityMobileNotification.h"

#include "engine/core/Text.h"
#include "framework/FastLog.h"
#include "platform-services/analytics/IAnalyticsManager.h"

#include <nlohmann/json.hpp>

namespace Kestrune::Internal {
namespace {

using Json = nlohmann::ordered_json;

// An event with a name and no parameters. It travels inside the notification as
// {"Name":"track_notification"}.
class NotificationTracking final : public IAnalyticsEvent {
public:
    static NotificationTracking Parse(const std::string& text) {
        NotificationTracking tracking;
        // A missing Name keeps the default. Text that is not a JSON object throws, and
        // TrackAnalytics catches it.
        tracking.SetName(Json::parse(text).value("Name", tracking.Name()));
        return tracking;
    }

    std::string ToJson() const { return Json{{"Name", _name}}.dump(); }

    std::string Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::vector<AnalyticsParameterAttribute> Parameters() const override { return {}; }

private:
    std::string _name = "track_notification";
};

} // namespace

struct AnalyticsUnityMobileNotification::MergedData {
    static MergedData Parse(const std::string& text) {
        const Json json = Json::parse(text);
        // A missing key reads as an empty string. The keys must match those in ToJson.
        return {json.value("originalData", ""), json.value("trackingData", "")};
    }

    std::string ToJson() const {
        return Json{{"originalData", OriginalData}, {"trackingData", TrackingData}}.dump();
    }

    std::string OriginalData;
    std::string TrackingData;
};

Task<> AnalyticsUnityMobileNotification::Initialize() {
    using Self = AnalyticsUnityMobileNotification;
    _handle.AddObserver(Bridge(),
                        {.OnNotificationShown = std::bind_front(&Self::OnNotificationShown, this),
                         .OnNotificationClicked = std::bind_front(&Self::OnNotificationClicked, this)});
    co_return;
}

void AnalyticsUnityMobileNotification::Schedule(ScheduleDataTime data) {
    // The data is this method's own copy, so wrapping it does not touch the caller's.
    Wrap(data);
    Bridge().Schedule(std::move(data));
}

void AnalyticsUnityMobileNotification::Schedule(ScheduleDataDay data) {
    Wrap(data);
    Bridge().Schedule(std::move(data));
}

void AnalyticsUnityMobileNotification::CancelNotification(int id) {
    Bridge().CancelNotification(id);
}

void AnalyticsUnityMobileNotification::Wrap(ScheduleData& data) {
    // Both parts are strings, so the tracking JSON is escaped inside the outer JSON. Extra data of
    // "gift" is stored under originalData, and absent extra data reaches the observers as an empty
    // string.
    data.ExtraData = MergedData{data.ExtraData.value_or(""), NotificationTracking().ToJson()}.ToJson();
}

auto AnalyticsUnityMobileNotification::TryParseMergedValue(int id, const std::string& mergedValue)
    -> std::optional<MergedData> {
    // A negative id or blank text is dropped without a log line, while broken JSON is logged.
    // Either way the observers hear nothing.
    if (id < 0 || Trim(mergedValue).empty())
        return std::nullopt;
    try {
        return MergedData::Parse(mergedValue);
    } catch (const Json::exception& error) {
        FastLog::Error(error.what());
        return std::nullopt;
    }
}

void AnalyticsUnityMobileNotification::OnNotificationShown(int id, const std::string& mergedValue) {
    if (const auto merged = TryParseMergedValue(id, mergedValue)) {
        // Observers come first, so a failure in the analytics cannot keep the notification from
        // them.
        DispatchTo(&NotificationObserver::OnNotificationShown, id, merged->OriginalData);
        TrackAnalytics(id, merged->TrackingData, "track_notification_shown");
    }
}

void AnalyticsUnityMobileNotification::OnNotificationClicked(int id, const std::string& mergedValue) {
    if (const auto merged = TryParseMergedValue(id, mergedValue)) {
        DispatchTo(&NotificationObserver::OnNotificationClicked, id, merged->OriginalData);
        TrackAnalytics(id, merged->TrackingData, "track_notification_clicked");
    }
}

void AnalyticsUnityMobileNotification::TrackAnalytics(int id, const std::string& trackingValue,
                                                      const std::string& evName) const {
    if (!AnalyticsManager() || Trim(trackingValue).empty())
        return;
    FastLog::Info(fmt::format("[Kestrune] Received clicked from Notification id: {0}", id));
    try {
        NotificationTracking tracking = NotificationTracking::Parse(trackingValue);
        // The event's own name replaces the stored one, so "track_notification" goes out as
        // "track_notification_shown" or "track_notification_clicked".
        tracking.SetName(evName);
        AnalyticsManager()->LogEvent(tracking);
    } catch (const std::exception& error) {
        FastLog::Error(error.what());
    }
}

} // namespace Kestrune::Internal

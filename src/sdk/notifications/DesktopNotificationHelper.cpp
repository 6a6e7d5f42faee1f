/*
 * Turns JSON records that describe notifications into calls on the notification center. The two
 * schedule methods differ only in how they work out the first fire time and the repeat interval;
 * both end in Send, which reads the fields they share. The channel that Send puts on each
 * notification is set by init, so init has to run before anything is scheduled.
 */
#include "sdk/notifications/NotificationCenter.h"

#include "sdk/Service.h"
#include "sdk/phone/PluginLibrary.h"

#include <nlohmann/json.hpp>

namespace sdk {
namespace {

using nlohmann::json;

// A JSON null becomes the empty text; another value that is not a string throws.
std::string TextOf(const json& value) {
    return value.is_null() ? "" : value.get<std::string>();
}

class DesktopNotificationHelper final : public NotificationHelper {
public:
    void init(bool enableLog, const Activity& activity) override {
        _enableLog = enableLog;
        _channel = activity.packageId + ".custom";
    }

    void unityScheduleTime(const std::string& text) override {
        const json record = json::parse(text);
        // With delaySeconds 90 and repeatSeconds 0 it fires once, 90 seconds from now.
        Send(record, Now() + std::chrono::seconds(record.at("delaySeconds").get<int>()),
             std::chrono::seconds(record.at("repeatSeconds").get<int>()));
    }

    void unityScheduleDate(const std::string& text) override {
        const json record = json::parse(text);
        // Days convert to seconds without loss: repeatDays 1 reaches Send as 86400.
        Send(record, TodayAt(record.at("atHour"), record.at("atMinute")),
             std::chrono::days(record.at("repeatDays").get<int>()));
    }

    std::optional<std::string> getIntentExtraData() override {
        // Without an opening notification the caller still gets JSON, with id -1 and empty data.
        const NotificationIntent intent = _center.OpeningIntent().value_or(NotificationIntent());
        return json{{"id", intent.id}, {"extraData", intent.data}}.dump();
    }

    void cancel(int id) override { _center.Cancel(id); }

private:
    void Send(const json& record, Instant fireTime, std::chrono::seconds repeatInterval) {
        if (_enableLog)
            engine::Log::Info("[Notification] Scheduling {}", record.dump());
        _center.Send({.id = record.at("notificationId"),
                      .channel = _channel,
                      .title = TextOf(record.at("title")),
                      .text = TextOf(record.at("body")),
                      .fireTime = fireTime,
                      .repeatInterval = repeatInterval,
                      .intentData = TextOf(record.at("extraData")),
                      .backgroundIndex = record.at("backgroundIndex")});
    }

    INotificationCenter& _center = Get<INotificationCenter>();
    std::string _channel;
    bool _enableLog = false;
};

} // namespace

std::shared_ptr<NotificationHelper> NotificationHelper::MakeDefault() {
    return std::make_shared<DesktopNotificationHelper>();
}

} // namespace sdk

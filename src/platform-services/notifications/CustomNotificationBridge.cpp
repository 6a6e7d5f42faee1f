/*
 * Hands notifications with a background to the phone's helper as JSON text and reads back the one
 * that opened the app. Scheduling logs the text and passes it on, with a separate helper call for
 * each kind of timing. Exceptions in scheduling reach the caller, while those in reading become a
 * log line and an empty result.
 */
#include "platform-services/notifications/CustomNotificationBridge.h"

#include "engine/core/JsonNumber.h"
#include "framework/FastLog.h"
#include "sdk/Service.h"
#include "sdk/phone/PluginLibrary.h"

#include <nlohmann/json.hpp>

namespace Kestrune::Internal {
namespace {

std::string LoggedJson(const auto& data) {
    std::string json = data.ToJson();
    FastLog::Info(fmt::format("[Kestrune] {} {} {}", json, data.TitleColor().value_or(""),
                              data.MessageColor().value_or("")));
    return json;
}

} // namespace

struct AndroidCustomNotificationBridge::IntentExtraData {
    static IntentExtraData Parse(const std::string& text) {
        auto json = nlohmann::json::parse(text);
        // A missing extraData acts like a null one, because operator[] on a non-const object adds
        // the key as null. A missing id throws from at, so {"id": 5} is enough and {"extraData":
        // "x"} is not.
        return {engine::JsonAs<int>(json.at("id")),
                json["extraData"].is_null() ? "" : json["extraData"].get<std::string>()};
    }

    int ID;
    std::string ExtraData;
};

AndroidCustomNotificationBridge::AndroidCustomNotificationBridge(bool enableLog)
    : _notificationHelper(sdk::Get<sdk::NotificationHelper>()) {
    // The helper keeps to the activity that is current at construction, as init is not called
    // again from here.
    _notificationHelper.init(enableLog, sdk::Get<sdk::IPluginLibrary>().CurrentActivity());
}

void AndroidCustomNotificationBridge::Schedule(const ScheduleDataTime& data) {
    _notificationHelper.unityScheduleTime(LoggedJson(data));
}

void AndroidCustomNotificationBridge::Schedule(const ScheduleDataDay& data) {
    _notificationHelper.unityScheduleDate(LoggedJson(data));
}

std::optional<sdk::NotificationIntent> AndroidCustomNotificationBridge::GetNotificationData() {
    try {
        const std::string text = _notificationHelper.getIntentExtraData().value_or("");
        FastLog::Info(text);
        const auto intent = IntentExtraData::Parse(text);
        return sdk::NotificationIntent{intent.ID, intent.ExtraData};
    } catch (const std::exception& error) {
        FastLog::Error(error.what());
        return std::nullopt;
    }
}

void AndroidCustomNotificationBridge::CancelNotification(int id) {
    _notificationHelper.cancel(id);
}

} // namespace Kestrune::Internal

/*
 * Lets a tester schedule a notification by typing a command. The constructor registers the command
 * and a listener; a matching message goes to OnTestNotification, which schedules a fixed
 * notification for a blank argument and otherwise splits it at the hyphens for ScheduleFrom.
 * Parsing reports bad input by throwing, and the catch there turns that into a log line, with
 * nothing scheduled.
 */
#include "platform-services/notifications/CmdListener.h"

#include "engine/core/Text.h"
#include "framework/FastLog.h"
#include "sdk/AppInfo.h"

namespace Kestrune::Internal {
namespace {

using Fields = std::vector<std::string_view>;

constexpr const char* Command = "test-notification";
constexpr const char* TestMessage = "👏This is a test message👏";
constexpr int BasicId = 998;
constexpr int BannerId = 999;

// Positions in the split argument, so their order is that of the typed format.
enum Field : std::size_t { Style, Kind, NumberA, NumberB, Title, Text, Background };

// The message counts from one: a missing NumberA, index 2, is reported as field 3.
int RequireNumber(const Fields& fields, Field field) {
    if (const auto number = field < fields.size() ? ParseNumber<int>(fields[field]) : std::nullopt)
        return *number;
    throw std::invalid_argument(fmt::format("Field {} must be a whole number", field + 1));
}

// An absent field gives 0, but one that is present and not a number still throws.
int NumberOrZero(const Fields& fields, Field field) {
    return field < fields.size() ? RequireNumber(fields, field) : 0;
}

/// A typed \n becomes a line break.
std::string TextOr(const Fields& fields, Field field, std::string_view otherwise) {
    std::string text(field < fields.size() ? fields[field] : otherwise);
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;)
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

CmdListener::CmdListener(IUnityMobileNotification& notification)
    : _cmdReceiver(UnityCmdReceiver::Builder().Build()), _notification(notification),
      _testTitle(fmt::format("👍{}👍", sdk::AppInfo::Name)) {
    _cmdReceiver.AddCommand({Command, "Test notification", "basic-time-60-60-title-text"});
    // The call goes through a reference that is tested first, since a message may come when this
    // object has gone.
    _cmdReceiver.AddListener([self = Ref(*this)](const Message& message) {
        if (self)
            self->OnCmdReceived(message);
    });
}

void CmdListener::OnCmdReceived(const Message& message) {
    if (message.Cmd == Command)
        OnTestNotification(message.Data);
}

void CmdListener::OnTestNotification(const std::string& data) {
    if (Trim(data).empty())
        return _notification.Schedule(ScheduleDataDay(BasicId, _testTitle, TestMessage));
    FastLog::Info(data);
    try {
        ScheduleFrom(Split(data, '-'));
    } catch (const std::exception& error) {
        FastLog::Error(error.what());
    }
}

void CmdListener::ScheduleFrom(const Fields& fields) {
    const bool isBanner = fields[Style] == "banner";
    // Also proves that there are at least three fields, which makes fields[Kind] below a valid
    // index.
    const int a = RequireNumber(fields, NumberA);
    const int b = NumberOrZero(fields, NumberB);
    const std::string title = TextOr(fields, Title, _testTitle);
    const std::string text = TextOr(fields, Text, TestMessage);
    // Both banner-time-5 and banner-day-9 get 0 here. After a delay that still counts as a
    // background; at a time of day it means a plain notification.
    const int background = isBanner ? NumberOrZero(fields, Background) : -1;
    if (!isBanner && fields[Style] != "basic")
        return;

    const int id = isBanner ? BannerId : BasicId;
    if (fields[Kind] == "time")
        _notification.Schedule(
            ScheduleDataTime(id, title, text).AddDelay(a).AddRepeat(b).AddBackground(background));
    else if (fields[Kind] == "day")
        _notification.Schedule(ScheduleDataDay(id, title, text).AddTime(a, b).AddBackground(background));
}

} // namespace Kestrune::Internal

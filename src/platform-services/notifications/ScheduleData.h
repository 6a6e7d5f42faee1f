#pragma once

#include <optional>
#include <string>

namespace Kestrune {

/// What both kinds of schedule say about the notification itself.
struct ScheduleData {
    ScheduleData(int id, std::optional<std::string> title, std::string message)
        : Id(id), Message(std::move(message)), Title(std::move(title)) {}

    /// The text colours cannot be chosen yet.
    std::optional<std::string> TitleColor() const { return std::nullopt; }
    std::optional<std::string> MessageColor() const { return std::nullopt; }

    /// A notification replaces the one with the same id.
    int Id;
    std::string Message;
    /// None means the app's name.
    std::optional<std::string> Title;
    /// Handed back to the observers.
    std::optional<std::string> ExtraData;
    int BackgroundIndex = -1;
};

/// A notification after a delay.
struct ScheduleDataTime : ScheduleData {
    using ScheduleData::ScheduleData;

    ScheduleDataTime& AddDelay(int delaySeconds);
    ScheduleDataTime& AddRepeat(int repeatAfterSeconds);
    ScheduleDataTime& AddBackground(int backgroundIndex);

    bool UseBackground() const { return BackgroundIndex >= 0; }
    std::string ToJson() const;

    int DelaySeconds = 0;
    /// No repeat unless it is positive.
    int RepeatSeconds = 0;
};

/// A notification at a local time of today.
struct ScheduleDataDay : ScheduleData {
    using ScheduleData::ScheduleData;

    /// Also ends the repeat, so it goes before `AddRepeat`.
    ScheduleDataDay& AddTime(int atHour, int atMinutes);
    ScheduleDataDay& AddRepeat(int repeatAfterDays);
    ScheduleDataDay& AddBackground(int backgroundIndex);

    /// Unlike after a delay, background 0 is a plain notification here.
    bool UseBackground() const { return BackgroundIndex > 0; }
    std::string ToJson() const;

    int AtHour = 0;
    int AtMinute = 0;
    /// No repeat unless it is positive.
    int RepeatAfterDays = 0;
};

} // namespace Kestrune

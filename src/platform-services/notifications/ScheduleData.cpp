/*
 * Fills in the two kinds of schedule by chained calls and writes them as JSON for the custom
 * bridge. Each setter returns the object itself, so calls can follow one another, and ToJson joins
 * its own timing to the fields that Write takes from the shared base.
 */
#include "platform-services/notifications/ScheduleData.h"

#include <nlohmann/json.hpp>

namespace Kestrune {
namespace {

using Json = nlohmann::ordered_json;

Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

// Keys keep their order, with the timing last, and an unset text is written as null, not left out.
// A plain notification with a delay of 60 ends in
// "backgroundIndex":-1,"delaySeconds":60,"repeatSeconds":0.
std::string Write(const ScheduleData& data, const Json& timing) {
    Json record{{"notificationId", data.Id},
                {"body", data.Message},
                {"title", OrNull(data.Title)},
                {"extraData", OrNull(data.ExtraData)},
                {"titleColor", OrNull(data.TitleColor())},
                {"bodyColor", OrNull(data.MessageColor())},
                {"backgroundIndex", data.BackgroundIndex}};
    record.update(timing);
    // Throws if a text is not valid UTF-8.
    return record.dump();
}

} // namespace

ScheduleDataTime& ScheduleDataTime::AddDelay(int delaySeconds) {
    DelaySeconds = delaySeconds;
    return *this;
}

ScheduleDataTime& ScheduleDataTime::AddRepeat(int repeatAfterSeconds) {
    RepeatSeconds = repeatAfterSeconds;
    return *this;
}

ScheduleDataTime& ScheduleDataTime::AddBackground(int backgroundIndex) {
    BackgroundIndex = backgroundIndex;
    return *this;
}

std::string ScheduleDataTime::ToJson() const {
    return Write(*this, {{"delaySeconds", DelaySeconds}, {"repeatSeconds", RepeatSeconds}});
}

ScheduleDataDay& ScheduleDataDay::AddTime(int atHour, int atMinutes) {
    AtHour = atHour;
    AtMinute = atMinutes;
    // AddTime(9, 30).AddRepeat(2) repeats every two days; the other way round, the 2 is lost.
    return AddRepeat(0);
}

ScheduleDataDay& ScheduleDataDay::AddRepeat(int repeatAfterDays) {
    RepeatAfterDays = repeatAfterDays;
    return *this;
}

ScheduleDataDay& ScheduleDataDay::AddBackground(int backgroundIndex) {
    BackgroundIndex = backgroundIndex;
    return *this;
}

std::string ScheduleDataDay::ToJson() const {
    return Write(*this, {{"atHour", AtHour}, {"atMinute", AtMinute}, {"repeatDays", RepeatAfterDays}});
}

} // namespace Kestrune

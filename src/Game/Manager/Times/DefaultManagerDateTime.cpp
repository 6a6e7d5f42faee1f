/*
 * Keeps countdowns as end moments, stored by name in whole epoch seconds. Nothing ticks: the time
 * left is worked out on request as the end minus the wall clock. Setting and extending a countdown
 * both go through `Store`, which writes the whole record back.
 */
#include "Game/Manager/Times/DefaultManagerDateTime.h"

#include "engine/core/Log.h"
#include "framework/IDataManager.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

TimeSpan Now() {
    return Time::Wall().time_since_epoch();
}

} // namespace

DefaultManagerDateTime::DefaultManagerDateTime(IDataManager& dataManager)
    : _dataManager(dataManager), _internalData(dataManager.Get(Key, InternalData())) {}

void DefaultManagerDateTime::SetCountdownFromNow(std::string_view id, TimeSpan length) {
    Store(id, Now() + length);
}

void DefaultManagerDateTime::AppendCountdown(std::string_view id, TimeSpan length) {
    const TimeSpan end = EndOf(id);
    // With the old end at 100 s, the clock at 500 s and a length of 60 s, the new end is 160 s,
    // which is still run out.
    Store(id, (end > TimeSpan::zero() ? end : Now()) + length);
}

TimeSpan DefaultManagerDateTime::GetCountDownTimeLeft(std::string_view id) const {
    const TimeSpan end = EndOf(id);
    return end == TimeSpan::zero() ? end : end - Now();
}

bool DefaultManagerDateTime::IsTimeOut(std::string_view id) const {
    if (!_internalData.Data.contains(id))
        Log::Warning("mylog: not contain id {}", id);
    return GetCountDownTimeLeft(id) <= TimeSpan::zero();
}

TimeSpan DefaultManagerDateTime::EndOf(std::string_view id) const {
    const auto found = _internalData.Data.find(id);
    const std::int64_t end = found == _internalData.Data.end() ? 0 : found->second;
    return TimeHelper::ConvertEpochSecondsToLocalDateTime(end).time_since_epoch();
}

void DefaultManagerDateTime::Store(std::string_view id, TimeSpan end) {
    constexpr TimeSpan Limit = std::chrono::seconds(TimeHelper::MaxEpochSeconds);
    // Fractions are floored, so an end of 10.9 s is kept as 10 s and a countdown can finish up to
    // a second early.
    const WallTime moment(std::chrono::floor<std::chrono::seconds>(std::clamp(end, -Limit, Limit)));
    _internalData.Data[std::string(id)] = TimeHelper::ConvertDateTimeToEpochSeconds(moment);
    _dataManager.Set(Key, _internalData);
}

} // namespace Game

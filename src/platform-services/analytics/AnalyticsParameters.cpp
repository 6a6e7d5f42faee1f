/*
 * Stores parameters in a vector that is searched for the key before each insertion, which keeps
 * keys unique and in order.
 */
#include "platform-services/analytics/AnalyticsParameters.h"

#include <algorithm>

#include <fmt/core.h>

namespace Kestrune {

std::string ToInvariantText(const AnalyticsValue& value) {
    // A bool is taken out first because `fmt` would write it as "true" or "false".
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "1" : "0";
    return std::visit([](const auto& plain) { return fmt::format("{0}", plain); }, value);
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void AnalyticsParameters::Set(std::string key, AnalyticsValue value) {
    // A replaced value keeps its key's place: setting a, b and then a again leaves a in front.
    if (const auto found = std::ranges::find(_entries, key, &Entry::first); found != _entries.end())
        found->second = std::move(value);
    else
        _entries.emplace_back(std::move(key), std::move(value));
}

void AnalyticsParameters::TryAdd(std::string key, AnalyticsValue value) {
    if (std::ranges::find(_entries, key, &Entry::first) == _entries.end())
        _entries.emplace_back(std::move(key), std::move(value));
}

} // namespace Kestrune

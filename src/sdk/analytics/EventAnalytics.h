#pragma once

#include "sdk/Service.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

/// The analytics kit.
class EventAnalytics {
public:
    /// The events and parameters that the service knows by name.
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelEnd = "level_end";
    static constexpr const char* ParameterScreenName = "screen_name";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterSuccess = "success";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterCurrency = "currency";

    static std::shared_ptr<EventAnalytics> MakeDefault();
    virtual ~EventAnalytics() = default;

    /// Events are dropped while it is off. It starts on.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace sdk

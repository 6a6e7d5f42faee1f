#pragma once

#include "framework/IService.h"
#include "platform-services/ads/AdTypes.h"
#include "platform-services/analytics/AnalyticsParameters.h"

namespace Kestrune {

/// One parameter of an event object: the name that it is sent under, and its present value.
struct AnalyticsParameterAttribute {
    std::string Name;
    AnalyticsValue Value;
};

/// An event as an object.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual std::string Name() const = 0;
    /// The members that are sent. Of two with one name, the later counts.
    virtual std::vector<AnalyticsParameterAttribute> Parameters() const = 0;
};

/// What one purchase earned.
struct IapRevenue {
    std::string eventName;
    std::string packageName;
    std::string orderId;
    double priceValue;
    std::string currencyIso;
};

/// Reports what happens to one or more analytics services. It must last as long as the engine runs.
class IAnalyticsManager {
public:
    static constexpr ServiceAttribute Service{"Kestrune.IAnalyticsManager"};
    virtual ~IAnalyticsManager() = default;

    /// Ends when the services have started, or after `timeOut` seconds. Reports may be made before it.
    virtual Task<> Initialize(float timeOut) = 0;

    virtual void PushScreen(const std::string& screenName) = 0;
    /// False if no screen was open.
    virtual bool PopScreen() = 0;

    virtual void LogEvent(const std::string& name) = 0;
    /// Adds the open screen to the caller's `parameters` as "screen", unless they name one.
    virtual void LogEvent(const std::string& name, AnalyticsParameters& parameters) = 0;
    virtual void LogEvent(const IAnalyticsEvent& analyticsEvent) = 0;

    virtual void PushGameLevel(int levelNo, const std::string& levelMode) = 0;
    virtual void PopGameLevel(bool winGame) = 0;

    virtual void LogAdRevenue(const AdRevenue& report) = 0;
    virtual void LogIapRevenue(const IapRevenue& report) = 0;
};

} // namespace Kestrune

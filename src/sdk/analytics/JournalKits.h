#pragma once

#include "sdk/analytics/Attribution.h"
#include "sdk/analytics/EventAnalytics.h"

namespace sdk {

/// The desktop's analytics: events go to the `EventJournal`, and nowhere else.
class JournalAnalytics : public EventAnalytics {
public:
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    bool _collecting = true;
};

/// The desktop's attribution, likewise. No campaign brings an installation here, and no store sells anything.
class JournalAttribution : public Attribution, public engine::Tracked {
public:
    void Configure(const std::string& developerKey, const std::string& appId, bool debug) override;
    bool IsConfigured() const override { return _configured; }
    void EnableAdRevenue() override { _adRevenueEnabled = true; }
    void Start() override { _started = _configured; }

    void SendEvent(const std::string& name, const TextParameters& parameters) override;
    void SendAdRevenue(const AttributedAdRevenue& report) override;

    void RequestInstallData() override;
    void WatchPurchases(const PurchaseWatch& watch) override;

    void Trace(const std::string& tag, const std::string& text) override;

private:
    void Send(const std::string& name, EventParameters typed, const TextParameters& texts) const;

    bool _configured = false;
    bool _debug = false;
    bool _adRevenueEnabled = false;
    bool _started = false;
};

} // namespace sdk

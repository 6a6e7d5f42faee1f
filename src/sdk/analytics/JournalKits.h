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

/// A desktop has no store, so however it is set up there is never a transaction to report.
class NoPurchases final : public PurchaseConnector {
public:
    void init(Store) override {}
    void setIsSandbox(bool) override {}
    void setAutoLogPurchaseRevenue(std::vector<PurchaseKind>) override {}
    void setPurchaseRevenueValidationListeners(bool) override {}
    void build() override {}
    void startObservingTransactions() override;
};

/// The desktop's attribution: events and ad revenue go to the journal too. No campaign brings an
/// installation.
class JournalAttribution : public Attribution, private AdRevenueModule, public engine::Tracked {
public:
    void initSDK(const std::string& /*devKey*/, const std::string& /*appId*/) override {
        _initialized = true;
    }
    bool IsInitialized() const override { return _initialized; }
    void setIsDebug(bool debug) override { _debug = debug; }
    void startSDK() override { _started = _initialized; }

    void sendEvent(const std::string& name, const TextParameters& parameters) override;
    void getConversionData() override;

    AdRevenueModule& AdRevenue() override { return *this; }
    PurchaseConnector& Purchases() override { return _purchases; }

    void Trace(const std::string& tag, const std::string& text) override;

private:
    void start() override { _adRevenueEnabled = true; }
    void logAdRevenue(const AttributedAdRevenue& report) override;
    void Send(const std::string& name, EventParameters typed, const TextParameters& texts) const;

    NoPurchases _purchases;
    bool _initialized = false;
    bool _debug = false;
    bool _adRevenueEnabled = false;
    bool _started = false;
};

} // namespace sdk

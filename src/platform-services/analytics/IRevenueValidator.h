#pragma once

#include "framework/ObserverManager.h"

#include <string>

namespace Kestrune {

/// The summary of one report on a store transaction.
struct PurchaseValidatedData {
    std::string OrderId;
    std::string ProductId;
    /// The transaction is in good standing.
    bool IsSuccess = false;
    bool IsTestPurchase = false;

    bool operator==(const PurchaseValidatedData&) const = default;
};

/// The campaign that brought this installation.
struct AdCampaignData {
    std::string MediaSource;
    std::string Campaign;
    std::string CampaignId;
    bool IsFirstLaunch = false;
    std::string AfStatus;

    bool operator==(const AdCampaignData&) const = default;
};

struct RevenueValidatorObserver {
    std::function<void(const PurchaseValidatedData&)> OnIapRevenueValidated;
    std::function<void(const AdCampaignData&)> OnAdCampaignDataReceived;
};

/// Passes on what the attribution service reports back.
class IRevenueValidator : public IObserverManager<RevenueValidatorObserver> {
public:
    /// Stops listening.
    virtual void Dispose() = 0;
};

} // namespace Kestrune

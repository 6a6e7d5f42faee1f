#pragma once

#include "engine/core/Signal.h"
#include "sdk/Service.h"

#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// Names and values, in order.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributedAdRevenue {
    std::string network;
    /// The service's code for the mediator that chose the network.
    int mediator = 0;
    double revenue = 0;
    std::string currency;
    TextParameters details;
};

/// The kit's part for ad revenue, which drops reports until it is started.
class AdRevenueModule {
public:
    virtual ~AdRevenueModule() = default;

    virtual void start() = 0;
    virtual void setIsDebug(bool debug) = 0;
    virtual void logAdRevenue(const AttributedAdRevenue& report) = 0;
};

enum class Store { GooglePlay };
enum class PurchaseKind { AutoRenewableSubscriptions, InAppPurchases };

/// The kit's part that reports a store's transactions. It is set up in this order.
class PurchaseConnector {
public:
    virtual ~PurchaseConnector() = default;

    virtual void init(Store store) = 0;
    virtual void setIsSandbox(bool sandbox) = 0;
    virtual void setAutoLogPurchaseRevenue(std::vector<PurchaseKind> kinds) = 0;
    /// Whether `purchaseValidated` and `purchaseFailed` are wanted.
    virtual void setPurchaseRevenueValidationListeners(bool wanted) = 0;
    virtual void build() = 0;
    virtual void startObservingTransactions() = 0;
};

/// The attribution kit, which links an installation and its revenue to the campaign that brought it.
/// It raises every event on the main loop; the reports are JSON, the failures plain text.
class Attribution {
public:
    using Report = engine::Signal<const std::string&>;

    static std::shared_ptr<Attribution> MakeDefault();
    virtual ~Attribution() = default;

    Report installData;
    Report installDataFailed;
    Report openedByLink;
    Report openedByLinkFailed;
    Report purchaseValidated;
    Report purchaseFailed;

    virtual void initSDK(const std::string& devKey, const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void setIsDebug(bool debug) = 0;
    /// Nothing is sent before this.
    virtual void startSDK() = 0;

    virtual void sendEvent(const std::string& name, const TextParameters& parameters) = 0;
    /// Answered by `installData` or `installDataFailed`.
    virtual void getConversionData() = 0;

    virtual AdRevenueModule& AdRevenue() = 0;
    virtual PurchaseConnector& Purchases() = 0;

    /// A line in the kit's own log, which is kept only while debugging.
    virtual void Trace(const std::string& tag, const std::string& text) = 0;
};

} // namespace sdk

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

/// Which of the store's transactions the service is to hear of.
struct PurchaseWatch {
    bool sandbox = false;
    bool subscriptions = false;
    bool products = false;
    /// Whether `purchaseValidated` and `purchaseFailed` are wanted.
    bool validate = false;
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

    virtual void Configure(const std::string& developerKey, const std::string& appId, bool debug) = 0;
    virtual bool IsConfigured() const = 0;
    /// Lets ad revenue through.
    virtual void EnableAdRevenue() = 0;
    /// Nothing is sent before this.
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void SendAdRevenue(const AttributedAdRevenue& report) = 0;

    /// Answered by `installData` or `installDataFailed`.
    virtual void RequestInstallData() = 0;
    virtual void WatchPurchases(const PurchaseWatch& watch) = 0;

    /// A line in the kit's own log, which is kept only while debugging.
    virtual void Trace(const std::string& tag, const std::string& text) = 0;
};

} // namespace sdk

#pragma once

#include <string>

namespace Game {

/// What differs from one publisher or store to the next: the resource "Data/Settings".
struct Settings {
    /// Read once. Throws if the resource or one of its entries is missing.
    static const Settings& Current();

    std::string adSdkKey;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardedAdId;
    std::string attributionDevKey;

    std::string storeUrl;
    /// Followed by the package id of an app, it is that app's page.
    std::string storeDetailsUrl;
    std::string socialUrl;
    std::string privacyUrl;
    std::string termsUrl;
    std::string websiteUrl;
    std::string feedbackMail;
};

} // namespace Game

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Kestrune {

enum class AdFormat : int { Banner, Rect, AppOpen, Interstitial, RewardedInterstitial, Rewarded };
std::span<const std::string_view> EnumNames(AdFormat);

enum class AdResult : int { NotConfigured, NotInitialized, NotLoaded, Canceled, Completed, Capped, Failed };
std::span<const std::string_view> EnumNames(AdResult);

enum class AdNetwork : int {
    AdColony,
    AdMob,
    AppLovin,
    InMobi,
    IronSource,
    MetaAudienceNetwork,
    Mintegral,
    Pangle,
    PubMatic,
    Smaato,
    Tapjoy,
    UnityAds,
    LiftoffMonetize,
};

enum class AdPosition : int { Top, Bottom };

/// How a full-screen request ended. The message is free text from the layer that decided.
struct AdOutcome {
    AdResult result;
    std::string message;

    bool operator==(const AdOutcome&) const = default;
};

/// What one impression earned.
struct AdRevenue {
    AdNetwork mediationNetwork;
    std::string monetizationNetwork;
    double revenue;
    std::string currencyCode;
    AdFormat format;
    std::string adUnit;

    /// It names its network and its unit, and earned something.
    bool IsPlausible() const;
    /// "App Open", "Rewarded" and so on; "Others" for an unknown format.
    std::string FormatTitle() const;

    bool operator==(const AdRevenue&) const = default;
};

} // namespace Kestrune

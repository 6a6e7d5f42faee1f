/*
 * Gives the ad enums their names and judges revenue reports. The tables are indexed by enum value,
 * so a new enumerator needs its entry at the same place in each.
 */
#include "platform-services/ads/AdTypes.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Text.h"

#include <array>

namespace Kestrune {

std::span<const std::string_view> EnumNames(AdFormat) {
    static constexpr std::string_view Names[] = {
        "Banner", "Rect", "AppOpen", "Interstitial", "RewardedInterstitial", "Rewarded"};
    return Names;
}

std::span<const std::string_view> EnumNames(AdResult) {
    static constexpr std::string_view Names[] = {"NotConfigured", "NotInitialized", "NotLoaded", "Canceled",
                                                 "Completed",     "Capped",         "Failed"};
    return Names;
}

bool AdRevenue::IsPlausible() const {
    // Trimming makes a name of blanks count as missing. Zero, negative and not-a-number revenue
    // all fail the comparison.
    return !engine::Trim(monetizationNetwork).empty() && !engine::Trim(adUnit).empty() && revenue > 0;
}

std::string AdRevenue::FormatTitle() const {
    static constexpr std::array Titles{"Banner",  "Rect", "App Open", "Interstitial", "Rewarded Interstitial",
                                       "Rewarded"};
    // The check keeps an unknown value such as 6 from reading past the six titles. Value 2 gives
    // "App Open", where `EnumNames` has "AppOpen".
    return engine::IsDefined(format) ? Titles[static_cast<std::size_t>(format)] : "Others";
}

} // namespace Kestrune

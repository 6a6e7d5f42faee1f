/*
 * Reads the settings from their JSON resource and shares one loaded object among all callers.
 */
#include "Game/Configs/Settings.h"

#include "Game/Configs/JsonResource.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

namespace Game {

// Each name is both a field and its JSON key. A field left out of this list would stay empty
// without an error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, adSdkKey, bannerAdId, interstitialAdId, rewardedAdId,
                                   attributionDevKey, storeUrl, storeDetailsUrl, socialUrl, privacyUrl,
                                   termsUrl, websiteUrl, feedbackMail)

const Settings& Settings::Current() {
    // Constructing this wrapper loads the table, whereas a plain `Settings` would start with empty
    // strings.
    struct Loaded {
        Settings settings = LoadJsonResource("Data/Settings");
    };
    return Singleton<Loaded>().settings;
}

} // namespace Game

/*
 * Repeats a failed load after growing pauses, and follows a show with the next load even when the
 * show threw.
 */
#include "platform-services/ads/AutoLoadAd.h"

#include "engine/core/Wait.h"
#include "platform-services/ads/Finally.h"

#include <algorithm>

namespace Kestrune::Internal {

Task<bool> LoadPersistently(std::shared_ptr<IAd> ad) {
    constexpr int LongestWait = 64;
    for (int wait = 2; !co_await ad->Load(); wait = std::min(2 * wait, LongestWait))
        co_await RealDelay(wait);
    co_return true;
}

Task<AdOutcome> AutoLoadFullScreenAd::Show() {
    // The outcome does not wait for the new load to finish, since `Forget` leaves that running by
    // itself.
    return Finally(_ad->Show(), [this] { Load().Forget(); });
}

std::unique_ptr<IFullScreenAd> AdExtensions::AutoLoad(std::unique_ptr<IFullScreenAd> ad) {
    return std::make_unique<AutoLoadFullScreenAd>(std::move(ad));
}

} // namespace Kestrune::Internal

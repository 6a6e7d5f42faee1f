/*
 * Runs the reward only after `ShowVideoReward` has answered true.
 */
#include "Game/Manager/Ads/IManagerAd.h"

namespace Game {

Task<bool> IManagerAd::PayForVideo(Action reward) {
    const bool watched = co_await ShowVideoReward();
    if (watched)
        reward();
    co_return watched;
}

} // namespace Game

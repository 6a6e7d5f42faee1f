#pragma once

#include "Game/Configs/NamedEnum.h"

namespace Game {

/// Nothing can be bought with `Reserved` or `RewardedAd`: a package given for a video is priced 0.
VANTRELO_NAMED_ENUM(PaymentMethod, Reserved, Ruby, Gold, RewardedAd, LuckyTicket);

} // namespace Game

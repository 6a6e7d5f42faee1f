#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

/// What is left of the older analytics, which `IGameAnalytics` replaces. Its service name stays reserved.
class IManagerAnalytics {
public:
    static constexpr ServiceAttribute Service{"IManagerAnalytics"};
    virtual ~IManagerAnalytics() = default;
};

class NullAnalytics final : public IManagerAnalytics {};

} // namespace Game

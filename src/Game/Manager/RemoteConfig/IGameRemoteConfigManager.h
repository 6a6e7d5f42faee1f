#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

#include <string>

namespace Game {

/// The game's two remote settings.
class IGameRemoteConfigManager : public IService {
public:
    static constexpr ServiceAttribute Service{"IGameRemoteConfigManager"};

    /// The layout choice for a level. A missing entry is empty once the cloud has answered; until then, one
    /// that is missing from the defaults, or is not a text, throws.
    virtual std::string GetLevelConfig(int level) = 0;
    /// False if the setting is missing or is not a bool.
    virtual bool IsGenerateLevelRumTime() = 0;
};

} // namespace Game

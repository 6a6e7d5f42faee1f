#pragma once

#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

/// The tester's commands. Each takes the text that the tester typed, and ignores one that is no integer.
class ICheatManager : public IService {
public:
    static constexpr ServiceAttribute Service{"ICheatManager"};

    /// Adds to the run's money.
    virtual void CheatGold(std::string_view obj) = 0;
    /// Above level 10, reloads the level a second later at that difficulty.
    virtual void CheatDificult(std::string_view obj) = 0;
    /// Sets the run's level, if there can be a level of that number.
    virtual void CheatLoadLevel(std::string_view obj) = 0;
};

} // namespace Game

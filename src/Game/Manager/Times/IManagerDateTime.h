#pragma once

#include "Game/Helper/TimeHelper.h"
#include "framework/IService.h"

namespace Game {

/// Named countdowns on the wall clock. They go on while the game is closed.
class IManagerDateTime {
public:
    static constexpr ServiceAttribute Service{"IManagerDateTime"};

    virtual ~IManagerDateTime() = default;

    virtual void SetCountdownFromNow(std::string_view id, TimeSpan length) = 0;
    /// From the countdown's old end, even if that has passed; from now if it never started.
    virtual void AppendCountdown(std::string_view id, TimeSpan length) = 0;
    /// Zero if it never started, negative once it has run out.
    virtual TimeSpan GetCountDownTimeLeft(std::string_view id) const = 0;
    /// A countdown that never started counts as run out.
    virtual bool IsTimeOut(std::string_view id) const = 0;
};

} // namespace Game

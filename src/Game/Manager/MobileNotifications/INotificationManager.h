#pragma once

#include "Game/Prelude.h"
#include "engine/core/Signal.h"
#include "framework/IService.h"

#include <string_view>

namespace Game {

/// The game's local notifications. At most one is pending for each id: a new one replaces it.
class INotificationManager : public IService {
public:
    static constexpr ServiceAttribute Service{"INotificationManager"};

    /// A `repeatSeconds` of 0 is no repeat.
    virtual void AddNotifyFromNow(std::string_view moduleId, int id, std::string_view title,
                                  std::string_view message, int delaySeconds, int repeatSeconds) = 0;
    /// At a local time of day, and again every `repeat` days.
    virtual void AddNotifyExactly(std::string_view moduleId, int id, std::string_view title,
                                  std::string_view message, int hour, int minute, int repeat) = 0;
    virtual void CancleNotify(int id) = 0;
    /// `action` runs once, at `Destroy`.
    virtual void DisposeRegister(Action action) = 0;
};

} // namespace Game

#pragma once

#include "Game/Manager/Saves/Records.h"
#include "Game/Prelude.h"
#include "framework/IService.h"
#include "framework/ObserverManager.h"

namespace Kestrune {
class IDataManager;
}

namespace Game {

struct DatabaseObserver {
    /// After loading, and after each write.
    Action OnNewDataUpdated;
};

/// Owns the saved records. Change their fields in place, then call `Save`.
class IDatabaseManager : public IObserverManager<DatabaseObserver>, public IService {
public:
    static constexpr ServiceAttribute Service{"IDatabaseManager"};

    virtual IDataManager& ReadWriteService() = 0;
    virtual Game::TrackingData& TrackingData() = 0;
    virtual PersistentGameData& Data() = 0;
    virtual LevelPlayData& LevelData() = 0;
    /// Never stored.
    virtual bool CheatModeEnabled() const = 0;

    /// Only sets a mark: the records are written within two seconds, or when the app is paused or quits.
    virtual void Save() = 0;
    virtual void Load() = 0;
    /// Writes at once, for a change that must reach the disk before another file does.
    virtual void SaveNow() = 0;
};

} // namespace Game

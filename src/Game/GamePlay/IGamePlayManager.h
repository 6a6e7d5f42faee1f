#pragma once

#include "Game/Configs/Enums.h"
#include "Game/GamePlay/GamePlayObserver.h"
#include "Game/GamePlay/GameState.h"
#include "Game/GamePlay/IGamePlayControl.h"
#include "framework/IService.h"
#include "framework/ObserverManager.h"

namespace Game {

class INavigation;
class IInGameReferences;
struct TransientGameData;

/// Runs the level in play. A request that the level's state does not allow is ignored; until there has
/// been a level, that is all of them, and the state is `GameOver`.
class IGamePlayManager : public IObserverManager<GamePlayObserver> {
public:
    static constexpr ServiceAttribute Service{"IGamePlayManager"};

    virtual int CurrentMapIndex() const = 0;
    virtual GameStateType CurrentGameState() const = 0;

    /// These four belong to the current level, and are empty until there has been one.
    virtual Ref<IGamePlayControl> Control() const = 0;
    virtual Ref<IInGameReferences> References() const = 0;
    virtual Ref<INavigation> Navigation() const = 0;
    virtual TransientGameData* GameData() const = 0;

    /// True in every state but `Playing`.
    virtual bool IsPaused() const = 0;

    /// Builds and opens the level of the saved run, as does the next. It waits for `Resume`.
    virtual Task<> StartNewGame() = 0;
    virtual Task<> ContinueGame() = 0;
    /// Leaves for the menu; the level can be played again from its start.
    virtual void ExitGame() = 0;
    virtual void SkipLevel(SkipLevelType type) = 0;
    virtual void Surrender() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Ends the level at once, wherever it stands, for a tester's command that skips it. It takes back what
    /// the level was given, as a win or a loss does: the loans that it began with, if it has not ended
    /// already, and the boosters bought for it, which between levels are those of the level to come. It
    /// pays nothing and leaves the run's level as it is.
    virtual void EndLevel() = 0;
};

} // namespace Game

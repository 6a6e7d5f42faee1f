#pragma once

#include "Game/GamePlay/IGamePlayManager.h"

#include <memory>

namespace Game {

class IDataHelper;
class IDatabaseManager;
class IGameAnalytics;
class IGenLevelManager;
class IInventory;
class IManagerPrefab;
class IManagerSound;
class IPurchaseManager;

class DefaultGamePlayManager final : public ObserverManager<GamePlayObserver, IGamePlayManager> {
public:
    DefaultGamePlayManager(IDatabaseManager& database, IManagerSound& managerSound,
                           IManagerPrefab& managerPrefab, IInventory& inventory,
                           IPurchaseManager& purchaseManager, IGameAnalytics& analytics,
                           IDataHelper& dataHelper, IGenLevelManager& genLevelManager);
    ~DefaultGamePlayManager() override;

    int CurrentMapIndex() const override;
    GameStateType CurrentGameState() const override;
    Ref<IGamePlayControl> Control() const override;
    Ref<IInGameReferences> References() const override;
    Ref<INavigation> Navigation() const override;
    TransientGameData* GameData() const override;
    bool IsPaused() const override { return CurrentGameState() != GameStateType::Playing; }

    Task<> StartNewGame() override;
    Task<> ContinueGame() override { return StartNewGame(); }
    void ExitGame() override;
    void SkipLevel(SkipLevelType type) override;
    void Surrender() override;
    void Pause() override;
    void Resume() override;
    void EndLevel() override;

private:
    /// All that is built anew for each level.
    struct Level;

    bool Allows(bool (IGameState::*guard)() const) const;
    void AttachToScene();
    void OnGameUpdate();
    void RunClock();
    void OnTimeUpdate();
    void OnApplicationPause(bool paused);
    void OnNoMoreItem();
    void TimeOut();
    bool PayForPass(SkipLevelType type);
    /// Ends the level for good: its delayed actions, its alarm and the popups still open over it go. Without
    /// a level, the popups of the screen that is left go all the same.
    void Close(GameStateType state);

    IDatabaseManager& _database;
    IManagerSound& _managerSound;
    IManagerPrefab& _managerPrefab;
    IInventory& _inventory;
    IPurchaseManager& _purchaseManager;
    IGameAnalytics& _analytics;
    IDataHelper& _dataHelper;
    IGenLevelManager& _genLevelManager;
    std::unique_ptr<Level> _level;
};

} // namespace Game

#pragma once

#include "Game/Configs/Enums.h"
#include "Game/GamePlay/InGameReferences.h"
#include "Game/GamePlay/ItemObserver.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/IGenLevelManager.h"
#include "Game/Manager/RemoteConfig/IGameRemoteConfigManager.h"
#include "framework/ObserverManager.h"
#include "framework/ServiceLocator.h"

namespace engine {
class GameObject;
}

namespace Game {

class GenerateLevelManager;
class IDataHelper;
class IDatabaseManager;
class IInventory;
class IManagerPrefab;
class INavigation;
class IPurchaseManager;
struct TransientGameData;

/// Opens a level, and settles it.
class IGamePlayLevelControl {
public:
    virtual ~IGamePlayLevelControl() = default;

    virtual void LevelWin() = 0;
    virtual void LevelLose() = 0;
    /// Sets up the run's record and spawns the level, whose items it returns.
    virtual std::vector<Ref<IItem>> Prepare(std::shared_ptr<IItemObserver> itemObserver) = 0;
    virtual void SaveLevel() = 0;
};

class DefaultGamePlayLevelControl final : public IGamePlayLevelControl, public Tracked {
public:
    DefaultGamePlayLevelControl(IObserverManager<GamePlayObserver>& dispatcher, IManagerPrefab& managerPrefab,
                                INavigation& navigation, IDatabaseManager& database, IInventory& inventory,
                                IPurchaseManager& purchaseManager, TransientGameData& gameData,
                                IDataHelper& dataHelper, IInGameReferences& references);

    void LevelWin() override;
    void LevelLose() override;
    std::vector<Ref<IItem>> Prepare(std::shared_ptr<IItemObserver> itemObserver) override;
    void SaveLevel() override;
    /// Takes back what the level was given, as it ends however it ends (won, lost or skipped): the loans
    /// it began with, whoever wears what by now, and the boosters bought for it. Only the first call acts
    /// on the loans.
    void TakeBack();
    /// The same between levels, where no level has begun with the loans: only the boosters go.
    static void TakeBackBoosters(IDatabaseManager& database);

private:
    void ApplyBoosters();
    void ChooseMap();
    std::vector<Ref<IItem>> SpawnLevel(std::shared_ptr<IItemObserver> itemObserver);
    /// Plays a shipped layout instead of a map that cannot be won.
    GameObject& SpawnGeneratedLevel(std::shared_ptr<IItemObserver> itemObserver);
    /// Why the map cannot be won, if it cannot.
    std::optional<std::string> Generate(GenerateLevelManager& generator);
    GameObject& SpawnDesignedLevel(std::shared_ptr<IItemObserver> itemObserver, const ItemDataLevel* layout);
    void SpawnItemShadows(const std::vector<Ref<IItem>>& items, int mapIndex);

    int CalculateGoldBarReward(bool win) const;
    void AdvanceRun();
    bool IsUsingTrialMiner() const;
    void FinishWin(int reward);

    IObserverManager<GamePlayObserver>& _dispatcher;
    IManagerPrefab& _managerPrefab;
    INavigation& _navigation;
    IDatabaseManager& _database;
    IInventory& _inventory;
    IPurchaseManager& _purchaseManager;
    [[maybe_unused]] TransientGameData& _gameData;
    IDataHelper& _dataHelper;
    IInGameReferences& _references;
    Inject<IDesignManager> _designManager;
    Inject<IGameRemoteConfigManager> _remoteConfig;
    Inject<IGenLevelManager> _genLevelManager;
    /// A miner borrowed once the level is under way (at the continue popup, say) is for the next one.
    std::vector<MinerTag> _levelLoans;
};

} // namespace Game

#pragma once

#include "Game/GamePlay/IGamePlayControl.h"
#include "Game/GamePlay/InGameReferences.h"
#include "framework/ObserverManager.h"

namespace Game {

class IDatabaseManager;
class IScheduler;
struct TransientGameData;

class DefaultGamePlayControl final : public IGamePlayControl, public Tracked {
public:
    /// Seconds: from a blast until what it reached blows up, and from a delivery until the next throw.
    static constexpr float FuseTime = 0.5f;
    static constexpr float RestTime = 1;

    DefaultGamePlayControl(IObserverManager<GamePlayObserver>& dispatcher, IScheduler& scheduler,
                           IDatabaseManager& database, TransientGameData& gameData,
                           IInGameReferences& references, Action onNoMoreItemCallback);

    void ThrowRope() override;
    void CollisionWithItem(GameObject& body) override;
    void OnPullCompleted() override;
    void ThrowDynamite() override;
    void OnThrowDynamiteCompleted() override;

    float GetCurrentStrength() const override;
    void GotStrengthBooster() override;
    void GotADynamite() override;
    Ref<IItem> GetItemIsBeingPickingUp() const override { return _currentPickingItem; }
    void AddMoreTime() override;

    void KeepTrackItems(std::span<const Ref<IItem>> items) override;
    void KeepTrackItems(Ref<IItem> item) override { _itemsOnMap.push_back(std::move(item)); }
    void ClearTrackItem() override { _itemsOnMap.clear(); }
    void SphereCastExplode(Vec2 position, float radius) override;

private:
    bool Is(CharacterState state) const { return _references.CharacterState() == state; }
    void Enter(CharacterState state);
    void Announce(CharacterState state);
    void PickUp(Ref<IItem> item);
    void Deliver(Ref<IItem> item);
    void Ready();
    void OnLoadBlownUp();
    /// Takes the item off the hook and off the map.
    Ref<IItem> Unhook();

    IObserverManager<GamePlayObserver>& _dispatcher;
    IScheduler& _scheduler;
    IDatabaseManager& _database;
    [[maybe_unused]] TransientGameData& _gameData;
    IInGameReferences& _references;
    Action _onNoMoreItemCallback;
    std::vector<Ref<IItem>> _itemsOnMap;
    Ref<IItem> _currentPickingItem;
};

} // namespace Game

#include "Game/GamePlay/DefaultGamePlayControl.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/Items/IItem.h"
#include "Game/Helper/Scheduler.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/physics/Physics.h"

namespace Game {

DefaultGamePlayControl::DefaultGamePlayControl(IObserverManager<GamePlayObserver>& dispatcher,
                                               IScheduler& scheduler, IDatabaseManager& database,
                                               TransientGameData& gameData, IInGameReferences& references,
                                               Action onNoMoreItemCallback)
    : _dispatcher(dispatcher), _scheduler(scheduler), _database(database), _gameData(gameData),
      _references(references), _onNoMoreItemCallback(std::move(onNoMoreItemCallback)) {}

void DefaultGamePlayControl::ThrowRope() {
    if (Is(CharacterState::MinerReady))
        Enter(CharacterState::ThrowRope);
}

void DefaultGamePlayControl::CollisionWithItem(GameObject& body) {
    if (!Is(CharacterState::ThrowRope))
        return;
    if (const Ref<ITag> tag = body.Get<ITag>(); tag && tag->GetItemTag() == ItemTag::Bound) {
        _references.SetCharacterState(CharacterState::PullNothing);
        Announce(CharacterState::HitBorder);
    } else if (const Ref<IItem> item = body.Get<IItem>()) {
        PickUp(item);
    }
}

void DefaultGamePlayControl::PickUp(Ref<IItem> item) {
    _references.SetCharacterState(CharacterState::PickUpItem);
    item->PickUp();
    item->onBlownUp.Connect(*this, &DefaultGamePlayControl::OnLoadBlownUp);
    _currentPickingItem = item;
    Announce(CharacterState::PickUpItem);
    _dispatcher.DispatchTo(&GamePlayObserver::OnItemPickedUp, item);
}

// The fuse of an item may be burning when it is grabbed.
void DefaultGamePlayControl::OnLoadBlownUp() {
    if (Unhook() && Is(CharacterState::PickUpItem))
        Enter(CharacterState::PullNothing);
}

Ref<IItem> DefaultGamePlayControl::Unhook() {
    std::erase(_itemsOnMap, _currentPickingItem);
    return std::exchange(_currentPickingItem, {});
}

void DefaultGamePlayControl::OnPullCompleted() {
    if (_currentPickingItem)
        Deliver(_currentPickingItem);
    else
        Ready();
}

void DefaultGamePlayControl::Deliver(Ref<IItem> item) {
    _references.SetCharacterState(CharacterState::TookItem);
    item->Took();
    LevelPlayData& run = _database.LevelData();
    const MoneyCollectedInfo money{run.TotalMoney(), item->GetValue()};
    run.collectedMoney += money.addedValue;
    _scheduler.Schedule(
        [self = Ref(*this)] {
            if (self)
                self->Ready();
        },
        RestTime);
    Announce(CharacterState::TookItem);
    _dispatcher.DispatchTo(&GamePlayObserver::OnMoneyCollected, money);
    Unhook();
}

void DefaultGamePlayControl::Ready() {
    Enter(CharacterState::MinerReady);
    // An item leaves the map however it was destroyed.
    std::erase(_itemsOnMap, Ref<IItem>());
    if (_itemsOnMap.empty())
        _onNoMoreItemCallback();
}

void DefaultGamePlayControl::ThrowDynamite() {
    int& stock = _database.Data().dynamite;
    if (stock < 1 || !Is(CharacterState::PickUpItem))
        return;
    Enter(CharacterState::ThrowDynamite);
    --stock;
}

void DefaultGamePlayControl::OnThrowDynamiteCompleted() {
    const Ref<IItem> item = Unhook();
    if (item)
        item->ItemExplosive(0);
    // The rope waits for the stick even if the item's own fuse was quicker.
    if (item || Is(CharacterState::ThrowDynamite))
        Enter(CharacterState::PullNothing);
}

float DefaultGamePlayControl::GetCurrentStrength() const {
    return _database.Data().strengthBooster ? GamePhysics::BoosterStrengthWeightSubtraction : 0;
}

void DefaultGamePlayControl::GotStrengthBooster() {
    _database.Data().strengthBooster = true;
    Announce(CharacterState::TookStrongBooster);
}

void DefaultGamePlayControl::GotADynamite() {
    _database.Data().AddDynamite();
    Announce(CharacterState::TookDynamite);
}

void DefaultGamePlayControl::AddMoreTime() {
    _database.LevelData().time += GameConfigs::LvMoreTime;
}

void DefaultGamePlayControl::KeepTrackItems(std::span<const Ref<IItem>> items) {
    _itemsOnMap.insert(_itemsOnMap.end(), items.begin(), items.end());
}

void DefaultGamePlayControl::SphereCastExplode(Vec2 position, float radius) {
    for (const Ref<Collider>& hit : Physics::OverlapCircle(position, radius, GamePhysics::ItemLayerMask())) {
        if (const Ref<IItem> item = ItemHelper::GetItemBody(*hit).Get<IItem>()) {
            item->ItemExplosive(FuseTime);
            std::erase(_itemsOnMap, item);
        }
    }
}

void DefaultGamePlayControl::Enter(CharacterState state) {
    _references.SetCharacterState(state);
    Announce(state);
}

void DefaultGamePlayControl::Announce(CharacterState state) {
    _dispatcher.DispatchTo(&GamePlayObserver::OnCharacterStateChanged, state);
}

} // namespace Game

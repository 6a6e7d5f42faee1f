/*
 * Relays spawning, destruction and explosion through one signal each. An explosion has to be
 * dispatched before the destruction, which clears all three signals once it has found a listener.
 */
#include "Game/GamePlay/ItemObserver.h"

namespace Game {
namespace {

// An empty std::function would throw when the signal called it.
void Register(auto& slot, auto callback) {
    if (callback)
        slot.Connect(std::move(callback));
}

} // namespace

void IItemObserver::Dispose() {
    SpawnItemUnRegister();
    DestroyUnRegister();
    ExplosionUnRegister();
}

void ItemObserver::SpawnItemRegister(ItemAction callback) {
    Register(_spawnAction, std::move(callback));
}

void ItemObserver::DestroyRegister(ItemAction callback) {
    Register(_destroyAction, std::move(callback));
}

void ItemObserver::ExplosionRegister(ExplosionAction callback) {
    Register(_explosionAction, std::move(callback));
}

// Without a destroy listener, the spawn and explosion callbacks stay registered.
void ItemObserver::DestroyDispatch(Ref<IItem> item) {
    if (_destroyAction.IsEmpty())
        return;
    _destroyAction.Emit(item);
    Dispose();
}

void ItemObserver::ExplosionDispatch(ItemTag tag, Ref<IItem> item) {
    _explosionAction.Emit(tag, item);
    ExplosionUnRegister();
}

} // namespace Game

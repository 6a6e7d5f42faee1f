#pragma once

#include "Game/Configs/Enums.h"
#include "engine/core/Signal.h"

#include <memory>

namespace Game {

class IItem;

/// A relay through which items announce what happens to them. An empty callback is ignored.
class IItemObserver {
public:
    using ItemAction = std::function<void(Ref<IItem>)>;
    using ExplosionAction = std::function<void(ItemTag, Ref<IItem>)>;

    virtual ~IItemObserver() = default;

    virtual void SpawnItemRegister(ItemAction callback) = 0;
    virtual void DestroyRegister(ItemAction callback) = 0;
    virtual void ExplosionRegister(ExplosionAction callback) = 0;
    virtual void DestroyUnRegister() = 0;
    virtual void SpawnItemUnRegister() = 0;
    virtual void ExplosionUnRegister() = 0;

    virtual void SpawnItemDispatch(Ref<IItem> item) = 0;
    /// If anyone listened, nothing is relayed afterwards.
    virtual void DestroyDispatch(Ref<IItem> item) = 0;
    /// Only the first explosion is relayed.
    virtual void ExplosionDispatch(ItemTag tag, Ref<IItem> item) = 0;

    /// Drops every callback.
    void Dispose();
};

class ItemObserver final : public IItemObserver {
public:
    void SpawnItemRegister(ItemAction callback) override;
    void DestroyRegister(ItemAction callback) override;
    void ExplosionRegister(ExplosionAction callback) override;
    void DestroyUnRegister() override { _destroyAction.Clear(); }
    void SpawnItemUnRegister() override { _spawnAction.Clear(); }
    void ExplosionUnRegister() override { _explosionAction.Clear(); }

    void SpawnItemDispatch(Ref<IItem> item) override { _spawnAction.Emit(item); }
    void DestroyDispatch(Ref<IItem> item) override;
    void ExplosionDispatch(ItemTag tag, Ref<IItem> item) override;

private:
    Signal<Ref<IItem>> _spawnAction;
    Signal<Ref<IItem>> _destroyAction;
    Signal<ItemTag, Ref<IItem>> _explosionAction;
};

/// Whatever reports to an item observer: an item, or the root of a level.
class IItemRegister {
public:
    /// Null unless one was set.
    IItemObserver* Observer() const { return _observer.get(); }
    void SetObserver(std::shared_ptr<IItemObserver> observer) { _observer = std::move(observer); }

protected:
    ~IItemRegister() = default;

private:
    std::shared_ptr<IItemObserver> _observer;
};

} // namespace Game

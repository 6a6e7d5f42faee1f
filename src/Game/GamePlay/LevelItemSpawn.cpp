/*
 * Fills a designed level with its items, and puts a bone where a mouse has blown up. Initialized
 * clears the old map, reads the level's sides and spawns the layout. Layout items and later bones
 * alike pass through Create, which connects their observer, and Announce, which lists and reports
 * them.
 */
#include "Game/GamePlay/LevelItemSpawn.h"

#include "Game/GamePlay/Items/ItemBase.h"

namespace Game {

void LevelItemSpawn::Initialized(const ItemDataLevel* data) {
    if (!data)
        return;
    ClearMap();
    Object().SetName(data->name);
    const Vec2 miner = Ref(Scenes::Find("Character"))->Position();
    _boundLeft = _genLevelManager->GetBoundLeft();
    _boundRight = _genLevelManager->GetBoundRight();
    _database->LevelData().levelGoldValue = SpawnItems(data->items, miner);
}

int LevelItemSpawn::SpawnItems(std::span<const ItemData> items, Vec2 miner) {
    int goldValue = 0;
    for (const ItemData& entry : items) {
        const Ref<ItemBase> item = Create(entry.GetItemTag());
        if (!item)
            continue;
        // The data goes in before GetValue and Announce, so that both meet an item that is placed
        // and set up.
        item->SetItemData(miner, &entry);
        if (ItemHelper::IsGoodItem(entry.GetItemTag()))
            goldValue += item->GetValue();
        Announce(item);
    }
    return goldValue;
}

void LevelItemSpawn::SpawnItem(ItemTag tag, float x, float y) {
    if (const Ref<ItemBase> item = Create(tag)) {
        item->Object().SetPosition({x, y});
        Announce(item);
    }
}

void LevelItemSpawn::OnDestroy() {
    if (Observer())
        Observer()->Dispose();
}

void LevelItemSpawn::ClearMap() {
    if (Object().ChildCount() > 0)
        Log::Info("Cleaning map...");
    // The loop relies on immediate destruction: the count must drop on each pass, or it would
    // never end.
    while (Object().ChildCount() > 0)
        Object().Child(0).DestroyImmediately();
}

Ref<ItemBase> LevelItemSpawn::Create(ItemTag tag) {
    const Prefab* prefab = _managerPrefab->GetLevelItem(tag);
    if (!prefab)
        return {};
    const Ref<ItemBase> item = Instantiate(*prefab, Object()).Get<ItemBase>();
    item->SetObserver(std::make_shared<ItemObserver>());
    // Items may outlive the spawner, so both callbacks hold a Ref and check it. The second keeps
    // destroyed items out of `_items`.
    item->Observer()->ExplosionRegister([self = Ref(*this)](ItemTag exploded, Ref<IItem> source) {
        if (self)
            self->OnItemExploded(exploded, source->GetPosition());
    });
    item->Observer()->DestroyRegister([self = Ref(*this)](const Ref<IItem>& destroyed) {
        if (self)
            std::erase(self->_items, destroyed);
    });
    return item;
}

void LevelItemSpawn::Announce(const Ref<ItemBase>& item) {
    _items.emplace_back(item);
    if (Observer())
        Observer()->SpawnItemDispatch(item);
}

void LevelItemSpawn::OnItemExploded(ItemTag tag, Vec2 position) {
    if (!ItemHelper::IsMouse(tag))
        return;
    // The bounds and the clearance are those of the level before it is fitted to the screen.
    Vec2 place = Object().ToWorld().Inverse().Point(position);
    // Pushes a bone that is too near the pivot outwards along its own direction: with a clearance
    // of 1.8, (0.6, -0.8) becomes (1.08, -1.44). On the pivot itself there is no direction, and
    // dividing by zero is avoided by going straight down.
    if (const float distance = glm::length(place); distance < clearance)
        place = distance > 0 ? place * (clearance / distance) : Vec2(0, -clearance);
    const float left = _boundLeft - Object().Position().x;
    const float right = _boundRight - Object().Position().x;
    // Only a bone beyond a side is moved: with a left side at -3 and an offset of 0.2, -3.1
    // becomes -2.8.
    if (place.x < left)
        place.x = left + offset;
    else if (place.x > right)
        place.x = right - offset;
    // Back to world units, which SpawnItem expects.
    const Vec2 bone = Object().ToWorld().Point(place);
    SpawnItem(ItemTag::Bone, bone.x, bone.y);
}

} // namespace Game

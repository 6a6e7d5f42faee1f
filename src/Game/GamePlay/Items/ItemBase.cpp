/*
 * Carries an item through its life: it is grabbed and hung on the hook, then taken by the miner or
 * blown up. Both ends pass through Retire, which disables the item and destroys its object, and
 * OnDestroy then tells the observer. The hook, the control and the camera are reached through the
 * gameplay manager.
 */
#include "Game/GamePlay/Items/ItemBase.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/LevelEffects.h"
#include "Game/GamePlay/LevelFit.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "engine/animation/Particles.h"
#include "engine/physics/Collider.h"

namespace Game {

float ItemBase::GetRadius() const {
    const Vec2 extents = itemCollider->Bounds().Extents();
    return std::min(extents.x, extents.y);
}

void ItemBase::PickUp() {
    Play(pickupAudio);
    for (const Ref<GameObject>& shown : animPickup)
        shown->SetActive(true);
    // Comes before MoveToHook, so the dirt flies where the item lay and not at the hook.
    _managerPrefab->SpawnDirt(GetPosition());
    MoveToHook();
    SetSortingOrder(Effects::MaxItemSpriteOrder);
}

void ItemBase::MoveToHook() {
    const Hook& hook = *_gamePlayManager->References()->Hook();
    // An item of radius 30 on a hook of radius 10 hangs 25 away. Anything smaller than the hook
    // hangs at half the hook's radius, here 5.
    const float reach = std::max(GetRadius(), hook.Radius()) - hook.Radius() / 2;
    itemCollider->SetEnabled(false);
    Object().SetParent(hook.Object(), true);
    Object().SetPosition(hook.Center() + hook.Direction() * reach);
    // It tilts part of the way towards the rope.
    const Vec2 down = 0.3f * (hook.Direction() + Object().Up()) - Object().Up();
    Object().SetRotation(Degrees(std::atan2(down.y, down.x)) + 90);
}

void ItemBase::Took() {
    Play(tookAudio);
    Retire();
}

void ItemBase::ItemExplosive(float delay) {
    if (delay > 0)
        Invoke("OnExplosive", [this] { OnExplosive(); }, delay);
    else
        OnExplosive();
}

void ItemBase::OnExplosive() {
    _managerPrefab->SpawnDirt(GetPosition());
    _managerPrefab->SpawnFlyingCharCoal(GetPosition());
    // Must precede the destruction, whose dispatch drops the explosion callbacks.
    ReportExplosion();
    Vanish();
}

bool ItemBase::Detonate(float radius) {
    // Marked before the blast spreads, so that barrels in reach of each other cannot set each
    // other off endlessly.
    if (std::exchange(_detonated, true))
        return false;
    // Switched off before the cast, so the blast does not find its own barrel.
    itemCollider->SetEnabled(false);
    const Vec2 position = GetSpriteRenderer().Object().Position();
    _gamePlayManager->Control()->SphereCastExplode(position, radius * LevelFit::Scale());
    GameObject& effect = _managerPrefab->SpawnTntExplosion(position).Object();
    // The effect's own size fits TntExplodeRadius; twice that radius doubles it.
    effect.SetLocalScale(effect.LocalScale() * (radius / Effects::TntExplodeRadius));
    _managerPrefab->SpawnExplosionMark(position, _gamePlayManager->CurrentMapIndex());
    _managerPrefab->SpawnFlyingCharCoal(position);
    Play(AudioFileName::Explosive);
    if (const Ref<CameraShaking> camera = _gamePlayManager->References()->CameraShaking())
        camera->Shake();
    return true;
}

void ItemBase::ReportExplosion() {
    if (Observer())
        Observer()->ExplosionDispatch(itemTag, this);
}

void ItemBase::Vanish() {
    Retire();
    // Raised for blasts only; Took retires the item without it.
    onBlownUp.Emit();
}

// The object lasts until the end of the frame, and must neither be hit nor blow up meanwhile.
void ItemBase::Retire() {
    CancelInvoke("OnExplosive");
    itemCollider->SetEnabled(false);
    Object().Destroy();
}

void ItemBase::SetItemData(Vec2 origin, const ItemData* data) {
    if (data)
        Object().SetPosition(origin + data->position);
}

ItemData ItemBase::GetItemData(Vec2 origin) const {
    ItemData data;
    data.itemTag = ItemHelper::ItemTagToString(itemTag);
    // The inverse of SetItemData: with the origin at (0, 3), an item at (2, -1) is stored as (2,
    // -4).
    data.position = Object().Position() - origin;
    return data;
}

void ItemBase::OnDestroy() {
    if (Observer())
        Observer()->DestroyDispatch(this);
    LevelPart::OnDestroy();
}

bool ItemBase::Has(bool PersistentGameData::* booster) const {
    // Without a database no booster counts as active.
    return _database && _database->Data().*booster;
}

void ItemBase::Play(AudioFileName sound) {
    if (sound != AudioFileName::Unknown)
        _managerSound->PlaySfx(sound, false);
}

} // namespace Game

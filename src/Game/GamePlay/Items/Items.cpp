/*
 * Gives each still item its worth, its picture and its reaction to the hook, on top of what
 * ItemBase does. Boosters are looked up whenever a value is asked for, while a bag settles its
 * content once in OnStart. Overrides that call the base depend on the order: the bag picks its
 * sound and the barrel blasts before the base method runs.
 */
#include "Game/GamePlay/Items/Items.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Game {

void Gold::OnCreate() {
    ItemBase::OnCreate();
    if (ring)
        ring->Object().SetActive(false);
}

void Gold::PickUp() {
    ItemBase::PickUp();
    if (!ring)
        return;
    constexpr float seconds = 1;
    GameObject& object = ring->Object();
    object.SetActive(true);
    // Ends an earlier run, so that two effects never drive the same ring.
    _ringEffect.Kill();
    _ringEffect = Sequence(*this);
    _ringEffect.Append(Tweens::Scale(object, object.LocalScale() * 2.f, seconds).SetEase(Ease::OutCubic))
        .Join(Tweens::To(*ring, ring->color.a, 0, seconds).SetEase(Ease::OutCubic));
}

SpriteRenderer& Gold::GetSpriteRenderer() const {
    return *sprites.at(0);
}

int Gold::GetValue() const {
    const float factor = Has(&PersistentGameData::goldBooster) ? Rewards::GoldBoosterAdditionPercentage : 1;
    // The cast drops the fraction, so a product of 62.5 is worth 62.
    return static_cast<int>(static_cast<float>(value) * factor);
}

// Measures the nugget's picture instead of the collider.
float Gold::GetRadius() const {
    const Vec2 extents = GetSpriteRenderer().Bounds().Extents();
    return std::min(extents.x, extents.y);
}

void Gold::SetSortingOrder(int order) {
    // Adds to each order, so the sprites keep their layering; a second call raises them again.
    for (const Ref<SpriteRenderer>& sprite : sprites)
        sprite->sortingOrder += order;
}

SpriteRenderer& SpriteItem::GetSpriteRenderer() const {
    return *sprite;
}

void SpriteItem::SetSortingOrder(int order) {
    sprite->sortingOrder = order;
}

int Diamond::GetValue() const {
    return Has(&PersistentGameData::diamondBooster) ? valueWithBooster : value;
}

int Stone::GetValue() const {
    return Has(&PersistentGameData::stoneRockBooster) ? valueWithBooster : value;
}

float DogBone::GetRadius() const {
    const Vec2 size = itemCollider.As<BoxCollider>()->size;
    // Being below the hook's radius, it makes MoveToHook use half that radius as the distance.
    return -std::min(size.x, size.y);
}

void TreasuryBag::OnStart() {
    const int roll = Random::Range(1, 6);
    if (Has(&PersistentGameData::luckyClover))
        FillLucky(roll);
    else
        Fill(roll);
}

// Rolls up to 3 give random money, 4 a value of 1, and higher ones DynamiteOrMoney.
void TreasuryBag::Fill(int roll) {
    if (roll <= 3)
        value = Random::Range(1, 600);
    else if (roll == 4)
        value = 1;
    else
        DynamiteOrMoney(100, 199);
}

void TreasuryBag::FillLucky(int roll) {
    if (roll <= 2)
        _content = ItemTag::BoosterStrength;
    else if (roll <= 4)
        DynamiteOrMoney(300, 599);
    else
        value = 700;
}

void TreasuryBag::DynamiteOrMoney(int min, int max) {
    constexpr int wellStocked = 4;
    // A player with 3 sticks gets another, one with 4 gets money. With a stick, value keeps what
    // it was set to.
    if (_database->Data().dynamite < wellStocked)
        _content = ItemTag::Dynamite;
    else
        value = Random::Range(min, max + 1);
}

// Two calls can disagree, so a caller that needs a steady weight must keep the first result.
float TreasuryBag::GetWeight() {
    switch (Random::Range(1, 4)) {
    case 1:
        return static_cast<float>(Random::Range(1, GameConfigs::ItemMaxWeight));
    case 2:
        return -1;
    default:
        return GameConfigs::ItemMaxWeight;
    }
}

void TreasuryBag::Took() {
    // Set before ItemBase::Took, which plays it.
    tookAudio = AudioFileName::HighValue;
    if (_content == ItemTag::BoosterStrength)
        _gamePlayManager->Control()->GotStrengthBooster();
    else if (_content == ItemTag::Dynamite)
        _gamePlayManager->Control()->GotADynamite();
    ItemBase::Took();
}

void Tnt::PickUp() {
    imgNormal->Object().SetActive(false);
    imgExplosive->Object().SetActive(true);
    // Blasts while the barrel is still in its place, since the base method moves it to the hook.
    Explosive();
    ItemBase::PickUp();
}

void Tnt::ItemExplosive(float) {
    // Does nothing if the barrel has already blasted, but Vanish still removes it.
    Explosive();
    Vanish();
}

SpriteRenderer& Tnt::GetSpriteRenderer() const {
    return *imgNormal;
}

void Tnt::SetSortingOrder(int order) {
    // The sibling index keeps the two images apart: order 10 gives 10 and 11 for siblings 0 and 1.
    for (const Ref<SpriteRenderer>& image : {imgNormal, imgExplosive})
        image->sortingOrder = order + static_cast<int>(image->Object().SiblingIndex());
}

} // namespace Game

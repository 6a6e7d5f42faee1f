#pragma once

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "engine/animation/Tween.h"

// The kinds of item that lie still.
namespace Game {

class Gold final : public ItemBase {
public:
    /// The first is the nugget.
    std::vector<Ref<SpriteRenderer>> sprites;
    /// Spreads out when it is grabbed. Optional.
    Ref<SpriteRenderer> ring;

    void PickUp() override;
    SpriteRenderer& GetSpriteRenderer() const override;
    int GetValue() const override;
    float GetRadius() const override;
    void SetSortingOrder(int order) override;

protected:
    void OnCreate() override;

private:
    Sequence _ringEffect;
};

/// An item that is one picture.
class SpriteItem : public ItemBase {
public:
    Ref<SpriteRenderer> sprite;

    SpriteRenderer& GetSpriteRenderer() const override;
    void SetSortingOrder(int order) override;
};

class Diamond final : public SpriteItem {
public:
    int valueWithBooster = 0;

    int GetValue() const override;
};

class Stone : public SpriteItem {
public:
    int valueWithBooster = 0;

    int GetValue() const override;
};

class Rock final : public Stone {};

class Skull final : public SpriteItem {};

/// Its collider is a box.
class DogBone final : public SpriteItem {
public:
    /// Negative, so that the bone hangs right in the claw.
    float GetRadius() const override;
};

/// Holds money, a dynamite or the strength booster, drawn when it starts.
class TreasuryBag final : public SpriteItem {
public:
    /// `Dynamite`, `BoosterStrength`, or `TreasuryBag` for money.
    ItemTag Content() const { return _content; }

    /// Drawn anew each time.
    float GetWeight() override;
    void Took() override;

protected:
    void OnStart() override;

private:
    void Fill(int roll);
    void FillLucky(int roll);
    void DynamiteOrMoney(int min, int max);

    ItemTag _content = ItemTag::TreasuryBag;
};

/// A barrel that blows up when it is grabbed, or when another blast reaches it.
class Tnt final : public ItemBase {
public:
    Ref<SpriteRenderer> imgNormal;
    Ref<SpriteRenderer> imgExplosive;
    float explodeRadius = Effects::TntExplodeRadius;

    void Explosive() { Detonate(explodeRadius); }

    /// What is left of it is pulled up like any item.
    void PickUp() override;
    /// At once, whatever the delay.
    void ItemExplosive(float delay) override;
    SpriteRenderer& GetSpriteRenderer() const override;
    void SetSortingOrder(int order) override;
};

} // namespace Game

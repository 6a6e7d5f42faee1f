#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Manager/IDesignManager.h"

#include <functional>

namespace Game {

/// The design rows of one level. They stay the design manager's, so a ramp outlasts the level.
class GeneratorDesign {
public:
    /// How many items of a tag are on the map.
    using Census = std::function<int(ItemTag)>;
    /// Of a draw, and of a search for a free place.
    static constexpr int MaxAttempts = 200;

    /// Throws if a table or one of the general rows is missing.
    GeneratorDesign(IDesignManager& designManager, int level);

    /// Makes the rows harder, by one step for each level above the designed ones.
    void SetDifficulty(int level);

    /// Both fall back on a mouse if the kinds that they draw are at their limits, and throw without rows.
    ItemTag GetRandomGoodItemTag(const Census& placed) const;
    ItemTag GetRandomHarmfulItemTag(const Census& placed) const;

    /// In percent of a level's goal increase.
    const ItemGenerate& TotalMoney() const { return *_targetRandom; }
    /// The chances, in percent, of lying in the band near the miner.
    float GoodPercentTop() const { return _posRandomGoodItem->Max; }
    float HarmfulPercentTop() const { return _posRandomHarmfulItem->Min; }
    float Spacing() const { return _distanceItems->Max; }
    float HarmfulTotal() const { return _harmfulTotal->Min; }

private:
    std::vector<ItemGenerate*> _listGoodItem;
    std::vector<ItemGenerate*> _listHarmfulItem;
    ItemGenerate* _targetRandom;
    ItemGenerate* _posRandomGoodItem;
    ItemGenerate* _posRandomHarmfulItem;
    ItemGenerate* _distanceItems;
    ItemGenerate* _harmfulTotal;
};

} // namespace Game

#pragma once

#include "EditorComponents/ItemPrefabsData.h"
#include "Game/GamePlay/Generator/GeneratorDesign.h"
#include "Game/GamePlay/ItemObserver.h"
#include "engine/Scene.h"

#include <map>

namespace Game {

class ItemBase;
class Mouse;

/// The root of a generated level: it scatters good items until they are worth a target, then harmful ones.
class GenerateLevelManager : public Component, public IItemRegister {
public:
    ItemPrefabsData prefabsData;
    /// The rectangle of the items' middles, and the height that parts it into two bands.
    Ref<GameObject> leftLimitTrs;
    Ref<GameObject> rightLimitTrs;
    Ref<GameObject> topLimitTrs;
    Ref<GameObject> bottomLimitTrs;
    Ref<GameObject> centerPositionTrs;

    virtual void Initialize();
    virtual void LoadDesign(int lv);
    /// Throws if the design tables or the templates cannot make a map.
    virtual void GenLevel(int lv);

    /// What the good items of the last map had to be worth.
    int Goal() const { return goal; }
    /// What they are worth without the level's boosters, which only add to it.
    int Worth() const { return _worth; }

protected:
    void ReadLimits();
    /// Between `minPercent` and the design's most, of `base`.
    void DrawGoal(float minPercent, int base);
    void SpawnGoodItem();
    void SpawnHarmfuItem();

    int goal = 0;
    std::map<ItemTag, std::vector<Ref<ItemBase>>> listItem;
    IDesignManager* designManager = nullptr;
    std::optional<GeneratorDesign> design;

private:
    struct Place {
        Vec2 position;
        bool isFree;
    };

    ItemBase& AddItem(ItemTag tag);
    void Put(ItemBase& item, Vec2 position);
    Vec2 RandomPosition(float percentTop) const;
    Place FindPlace(const ItemBase& item, float percentTop) const;
    bool CheckPosition(Vec2 position, float size) const;
    void SetEndpoint(Mouse& mouse, Vec2 from) const;
    void SetItemDatas();
    GeneratorDesign::Census Census();

    Rect _area;
    float _centerLm = 0;
    int _worth = 0;
    int _boostedWorth = 0;
};

} // namespace Game

#include "Game/GamePlay/Generator/GenerateLevelManager.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/Items/Mice.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/physics/Collider.h"

namespace Game {
namespace {

/// Far more than fit on a map: a target that takes more is out of reach.
constexpr int MaxGoodItems = 500;
/// The shortest walk of a mouse.
constexpr float MinWalk = 2;

float GetSizeCollider(const ItemBase& item) {
    if (item.GetItemTag() == ItemTag::Bone || item.GetItemTag() == ItemTag::Tnt) {
        const Ref<BoxCollider> box = item.GetCollider().As<BoxCollider>();
        return box ? box->size.y : 0;
    }
    const Ref<CircleCollider> circle = item.GetCollider().As<CircleCollider>();
    return circle ? circle->radius * item.Object().LocalScale().x : 0;
}

} // namespace

void GenerateLevelManager::Initialize() {
    designManager = &Resolve<IDesignManager>();
    listItem.clear();
    ReadLimits();
}

void GenerateLevelManager::ReadLimits() {
    _area = {{leftLimitTrs->Position().x, bottomLimitTrs->Position().y},
             {rightLimitTrs->Position().x, topLimitTrs->Position().y}};
    _centerLm = centerPositionTrs->Position().y;
}

void GenerateLevelManager::LoadDesign(int lv) {
    design.emplace(*designManager, lv);
}

void GenerateLevelManager::GenLevel(int lv) {
    LoadDesign(lv);
    design->SetDifficulty(lv);
    DrawGoal(1, GameConfigs::LvGoalGold);
    SpawnGoodItem();
    SpawnHarmfuItem();
    SetItemDatas();
    // As a designed level's spawner does, for the testers' panel and the level's report.
    Resolve<IDatabaseManager>().LevelData().levelGoldValue = _boostedWorth;
}

void GenerateLevelManager::DrawGoal(float minPercent, int base) {
    const float money = Random::Range(minPercent, design->TotalMoney().Max) / 100 * static_cast<float>(base);
    goal = static_cast<int>(std::clamp<float>(money, 0, LevelPlayData::MaxMoney));
}

void GenerateLevelManager::SpawnGoodItem() {
    _worth = 0;
    _boostedWorth = 0;
    // The target is met without the boosters, so that a booster adds to the map rather than thinning it.
    for (int count = 0; _worth < goal; ++count) {
        if (count == MaxGoodItems)
            throw std::runtime_error(fmt::format("The good items cannot reach a target of {}", goal));
        ItemBase& item = AddItem(design->GetRandomGoodItemTag(Census()));
        const float percentTop = design->GoodPercentTop();
        const bool walks = item.GetItemTag() == ItemTag::MouseDiamond;
        Put(item, walks ? RandomPosition(percentTop) : FindPlace(item, percentTop).position);
        _worth += item.value;
        _boostedWorth += item.GetValue();
    }
}

void GenerateLevelManager::SpawnHarmfuItem() {
    for (int i = 0; static_cast<float>(i) < design->HarmfulTotal(); ++i) {
        const ItemTag tag = design->GetRandomHarmfulItemTag(Census());
        Log::Info("Spawn Harmful {0}", NameOf(tag));
        ItemBase& item = AddItem(tag);
        const Place place = FindPlace(item, design->HarmfulPercentTop());
        if (!place.isFree)
            item.Object().DestroyImmediately();
        Put(place.isFree ? item : AddItem(ItemTag::Mouse), place.position);
    }
}

ItemBase& GenerateLevelManager::AddItem(ItemTag tag) {
    const Prefab* prefab = prefabsData.Find(tag);
    const Ref<ItemBase> item = prefab ? Instantiate(*prefab, Object()).Get<ItemBase>() : Ref<ItemBase>();
    if (!item)
        throw std::runtime_error(fmt::format("There is no item template for {}", NameOf(tag)));
    return *item;
}

void GenerateLevelManager::Put(ItemBase& item, Vec2 position) {
    item.Object().SetPosition(position);
    if (const Ref<Mouse> mouse = Ref(item).As<Mouse>())
        SetEndpoint(*mouse, position);
    if (Observer())
        Observer()->SpawnItemDispatch(item);
    listItem[item.GetItemTag()].push_back(item);
}

Vec2 GenerateLevelManager::RandomPosition(float percentTop) const {
    const bool top = static_cast<float>(Random::Range(0, 100)) <= percentTop;
    const float y = top ? Random::Range(_centerLm, _area.max.y) : Random::Range(_area.min.y, _centerLm);
    return {Random::Range(_area.min.x, _area.max.x), y};
}

GenerateLevelManager::Place GenerateLevelManager::FindPlace(const ItemBase& item, float percentTop) const {
    const float size = GetSizeCollider(item);
    Vec2 position{};
    for (int attempt = 0; attempt < GeneratorDesign::MaxAttempts; ++attempt)
        if (position = RandomPosition(percentTop); CheckPosition(position, size))
            return {position, true};
    // The last place drawn, although it failed the test.
    return {position, false};
}

bool GenerateLevelManager::CheckPosition(Vec2 position, float size) const {
    const auto isTooClose = [&](const Ref<ItemBase>& other) {
        return glm::distance(position, other->GetPosition()) <
               GetSizeCollider(*other) + size + design->Spacing();
    };
    return std::ranges::none_of(listItem, [&](const auto& kind) {
        return !ItemHelper::IsMouse(kind.first) && std::ranges::any_of(kind.second, isTooClose);
    });
}

void GenerateLevelManager::SetEndpoint(Mouse& mouse, Vec2 from) const {
    const bool left = Random::Range(0, 2) == 0 ? std::abs(from.x - _area.min.x) >= MinWalk
                                               : std::abs(from.x - _area.max.x) < MinWalk;
    const float x =
        left ? Random::Range(_area.min.x, from.x - MinWalk) : Random::Range(from.x + MinWalk, _area.max.x);
    mouse.SetTargetPosition(x, from.y);
}

void GenerateLevelManager::SetItemDatas() {
    for (const auto& [tag, items] : listItem)
        for (const Ref<ItemBase>& item : items)
            item->SetItemData({}, nullptr);
}

GeneratorDesign::Census GenerateLevelManager::Census() {
    return [this](ItemTag tag) { return static_cast<int>(listItem[tag].size()); };
}

} // namespace Game

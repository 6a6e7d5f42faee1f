#include "levelmaker/Planner.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/InGameReferences.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/GamePlay/LevelFit.h"
#include "Game/GamePlay/Rope/Accelerators.h"
#include "Game/GamePlay/Rope/Rotate.h"
#include "Game/Manager/LevelFile.h"
#include "Game/UI/Scenes/SceneGamePlay.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"

namespace levelmaker {
namespace {

using namespace Game;

constexpr float HookRadius = 0.16f;
constexpr float CastLength = 15;
/// A little more than one swing from side to side and back.
constexpr int SearchSteps = 230;
/// What the miner waits after a delivery, and a guess at the wait for a second throw along the same line.
constexpr float ReadyDelay = 1;
constexpr float SecondThrowWait = 1.5f;
/// What a bag is worth on average, and its weight, which is drawn anew at each pull.
constexpr float BagValue = 150;
constexpr float BagWeight = 6;

/// Seconds for the claw to reach `distance`, as the throw eases from its first speed to its last. Each
/// step is taken at the speed it starts with, a step earlier than the rope takes it.
float ReachTime(float distance) {
    const AccelerateSpeed speed;
    float covered = 0;
    float elapsed = 0;
    while (covered < distance && elapsed < 10) {
        const float eased =
            AcceleratorThrow::EaseOutQuad(std::clamp(elapsed / speed.accelerationTime, 0.f, 1.f));
        covered += std::lerp(speed.initialSpeed, speed.finalSpeed, eased) * Time::FixedDelta;
        elapsed += Time::FixedDelta;
    }
    return elapsed;
}

float PullTime(float distance, float weight) {
    const AccelerateSpeed speed;
    // The miner heaves for `pullTime`, then rests at half the speed.
    const float share = (speed.pullTime + speed.restTime / 2) / (speed.pullTime + speed.restTime);
    return distance * std::max(weight, float{GamePhysics::ItemMinWeight}) / (speed.pullSpeed * share);
}

struct Hit {
    Ref<ItemBase> item;
    float distance = 0;
};

std::vector<Hit> Cast(Vec2 origin, Vec2 direction) {
    std::vector<Hit> hits;
    const float scale = LevelFit::Scale();
    for (const Physics::Hit& hit : Physics::CircleCast(origin, HookRadius * scale, direction,
                                                       CastLength * scale, GamePhysics::ItemLayerMask()))
        if (const Ref<ItemBase> item = ItemHelper::GetItemBody(*hit.collider).Get<ItemBase>())
            hits.push_back({item, hit.distance});
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

/// The good money that a blast there would destroy.
float BlastLoss(const ItemBase& barrel, float radius) {
    float loss = 0;
    for (const Ref<ItemBase>& item : Scenes::Root().GetAllInChildren<ItemBase>())
        if (item.Get() != &barrel && ItemHelper::IsGoodItem(item->GetItemTag()) &&
            glm::distance(item->GetPosition(), barrel.GetPosition()) - item->GetRadius() <
                radius * LevelFit::Scale())
            loss += static_cast<float>(item->GetValue());
    return loss;
}

float Weight(ItemBase& item) {
    return item.GetItemTag() == ItemTag::TreasuryBag ? BagWeight : item.GetWeight();
}

float Worth(const ItemBase& item) {
    switch (item.GetItemTag()) {
    case ItemTag::TreasuryBag:
        return BagValue;
    case ItemTag::Tnt:
        return 1 - BlastLoss(item, Effects::TntExplodeRadius);
    case ItemTag::MouseTnt:
        return 1 - BlastLoss(item, Effects::DynamiteExplodeRadius);
    default:
        return static_cast<float>(item.GetValue());
    }
}

} // namespace

Planner::Planner(int variant)
    : _variant(variant), _choices(static_cast<std::mt19937::result_type>(variant)) {}

void Planner::Update() {
    IGamePlayManager& manager = ServiceLocator::Instance().Resolve<IGamePlayManager>();
    ++_frames;
    if (manager.IsPaused() || manager.References()->CharacterState() != CharacterState::MinerReady) {
        _throw.reset();
        return;
    }
    if (!_throw || _frames > _throw->deadline) {
        _throw = Choose();
        if (_throw)
            _throw->deadline += _frames;
    }
    const Ref<Rotate> rotate = Scenes::FindComponent<Rotate>();
    const Ref<SceneGamePlay> scene = Scenes::FindComponent<SceneGamePlay>();
    if (_throw && rotate && scene && rotate->Data().direction == _throw->direction &&
        std::abs(rotate->Data().rotation - _throw->rotation) < Rotate::Speed / 2)
        scene->OnBtnThrowRopePressed();
}

std::optional<Planner::Throw> Planner::Choose() const {
    const Ref<Rotate> rotate = Scenes::FindComponent<Rotate>();
    if (!rotate)
        return std::nullopt;
    const Vec2 origin = rotate->Object().Position();
    RotateData swing = rotate->Data();
    std::vector<std::pair<float, Throw>> candidates;
    for (int step = 0; step < SearchSteps; ++step) {
        const float radians = Radians(swing.rotation);
        const std::vector<Hit> hits = Cast(origin, {std::sin(radians), -std::cos(radians)});
        if (!hits.empty()) {
            const float wait = static_cast<float>(step) * Time::FixedDelta;
            const auto cost = [](const Hit& hit) {
                return ReachTime(hit.distance) + PullTime(hit.distance, Weight(*hit.item)) + ReadyDelay;
            };
            const float first = Worth(*hits[0].item);
            const float time = wait + cost(hits[0]);
            float score = first / time;
            // What the first would uncover along the same line.
            if (hits.size() > 1 && !ItemHelper::IsGoodItem(hits[0].item->GetItemTag()))
                score = std::max(score,
                                 (first + Worth(*hits[1].item)) / (time + SecondThrowWait + cost(hits[1])));
            // Frames run at 60 a second, physics steps at 50.
            candidates.emplace_back(score, Throw{swing.rotation, swing.direction, step * 6 / 5 + 12});
        }
        swing = rotate->Next(swing);
    }
    if (candidates.empty())
        return std::nullopt;
    std::ranges::stable_sort(candidates, std::greater{}, &std::pair<float, Throw>::first);
    // Neighbouring moments aim at the same item: the alternatives are other items' best moments.
    std::vector<Throw> distinct{candidates.front().second};
    float last = candidates.front().first;
    for (const auto& [score, option] : candidates)
        if (distinct.size() < 3 && score < last * 0.97f && score > 0)
            distinct.push_back(option), last = score;
    if (_variant == 0 || std::uniform_int_distribution(0, 2)(_choices) > 0)
        return distinct.front();
    return distinct[std::uniform_int_distribution<std::size_t>(0, distinct.size() - 1)(_choices)];
}

} // namespace levelmaker

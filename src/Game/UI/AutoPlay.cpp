/*
 * Plays a level by itself and measures how hard it was. At intervals a sweep finds how many items
 * lie in front of the easiest good one; between sweeps, a cast along the rope's present aim throws
 * the rope when a good item stands at that same rank. Time and money notices meanwhile track how
 * long the level's target took, and one log entry sums this up when time is nearly over.
 */
#include "Game/UI/AutoPlay.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/LevelFile.h"
#include "Game/UI/Scenes/SceneGamePlay.h"
#include "engine/physics/Physics.h"

namespace Game {

void AutoPlay::OnCreate() {
    Log::Info("Awake AutoPlay");
    ResolveInjection(*this);
    Observe({.OnNotify = std::bind_front(&AutoPlay::OnNotify, this),
             .OnMoneyCollected = std::bind_front(&AutoPlay::OnMoneyCollected, this)});
    _scene = Scenes::FindComponent<SceneGamePlay>();
    // If either marker is unset, both are looked up by name, replacing one that was set.
    if (!makerTop || !makerBottom) {
        makerTop = Scenes::Find("Marker Top");
        makerBottom = Scenes::Find("Marker Bottom");
    }
}

void AutoPlay::Update() {
    if (!makerTop || !makerBottom || !_scene)
        return;
    _scanTimer += Time::Delta();
    if (_scanTimer >= timeDelay) {
        _scanTimer = 0;
        Scan();
    }
    const Vec2 end = makerBottom->Position();
    const std::vector<ItemInfor> hits = Cast(end, end - makerTop->Position());
    // `_nearest` is a rank, not a distance: at 1, the second item on the line must be good.
    if (_nearest < hits.size() && ItemHelper::IsGoodItem(hits[_nearest].tag))
        _scene->OnBtnThrowRopePressed();
}

std::vector<AutoPlay::ItemInfor> AutoPlay::Cast(Vec2 origin, Vec2 direction) const {
    std::vector<ItemInfor> hits;
    for (const Physics::Hit& hit :
         Physics::CircleCast(origin, radius, direction, distance, GamePhysics::ItemLayerMask())) {
        // The collider's own object, since a mouse's root stays behind when it walks.
        GameObject& object = hit.collider->Object();
        // Measured from the bottom marker whatever the cast's origin; the squared length is enough
        // for sorting.
        const Vec2 offset = object.Position() - makerBottom->Position();
        if (const Ref<ITag> tag = ItemHelper::GetItemBody(*hit.collider).Get<ITag>())
            hits.push_back({tag->GetItemTag(), glm::dot(offset, offset), object});
    }
    std::ranges::stable_sort(hits, {}, &ItemInfor::distance);
    return hits;
}

void AutoPlay::Scan() {
    std::optional<std::size_t> nearest;
    // The sweep stops early at rank 0, which cannot be bettered. `stepAngle` must be positive for
    // the loop to advance.
    for (float angle = startAngle; angle <= endAngle && nearest != 0u; angle += stepAngle) {
        const Vec2 up = Affine::From({}, angle, {1, 1}).Vector(Object().Up());
        const std::vector<ItemInfor> hits = Cast(makerTop->Position(), -up);
        const auto good = std::ranges::find_if(hits, ItemHelper::IsGoodItem, &ItemInfor::tag);
        // For hits of bad, bad, good the rank is 2; the lowest over the angles wins.
        const auto depth = static_cast<std::size_t>(good - hits.begin());
        if (good != hits.end())
            nearest = std::min(depth, nearest.value_or(depth));
    }
    // A sweep that finds nothing good keeps the last rank.
    _nearest = nearest.value_or(_nearest);
}

void AutoPlay::OnNotify(Notify notify) {
    if (notify != Notify::TimeUpdated)
        return;
    const float time = _database->LevelData().time;
    // The first time notice fixes the starting time and the target, which is what this level adds
    // to the previous goal.
    if (!std::exchange(_started, true)) {
        _target = _dataHelper->GetCurrentLevelGoal() - _dataHelper->GetPreLevelGoal();
        _timeAtStart = time;
    }
    // `_ended` is set the first time the time test is passed, so later notices do not log again.
    if ((time > 1 && !_stopped) || std::exchange(_ended, true))
        return;
    Log::Info("<color=green>{0}</color>\nDifficult {1}\nMin time pass level: {2}\nTotal Money Collect {3}",
              _designManager->GetCurLevelName(), Rating(), _minTime, _totalMoney);
}

void AutoPlay::OnMoneyCollected(MoneyCollectedInfo info) {
    // With a target of 100 and 60 s at the start, 70 collected at 50 s left gives a `_minTime` of
    // 10; 40 more at 35 s left makes it 25, and there it stays. `Rating` then rounds 10 * 25 / 60
    // to 4.
    if (_moneyTowardsTarget < _target) {
        _moneyTowardsTarget += info.addedValue;
        _minTime = _timeAtStart - _database->LevelData().time;
    }
    _totalMoney += info.addedValue;
}

int AutoPlay::Rating() const {
    // The test of the starting time also keeps zero out of the division.
    if (_moneyTowardsTarget < _target || _timeAtStart <= 0)
        return Unbeaten;
    // Halves go to the even number.
    return static_cast<int>(std::lrint(10 * _minTime / _timeAtStart));
}

void AutoPlay::RateAndSave(int point, int goldValue, const std::string& fileName, int level) {
    _designManager->RateAndSave(point, goldValue, fileName, level);
}

} // namespace Game

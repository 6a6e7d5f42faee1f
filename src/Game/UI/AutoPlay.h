#pragma once

#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/LevelPart.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"

namespace Game {

class SceneGamePlay;

/// The testers' bot. It throws whenever the rope points at a good item, and logs at the end of the level
/// how soon it had earned the level's goal.
class AutoPlay final : public LevelPart {
public:
    /// The rating of a level whose goal was not earned.
    static constexpr int Unbeaten = 11;

    /// One thing that a cast has met.
    struct ItemInfor {
        ItemTag tag{};
        /// Squared, from the rope's end.
        float distance = 0;
        Ref<GameObject> trs;
    };

    /// The rope's two ends, found by name unless both are set.
    Ref<GameObject> makerTop;
    Ref<GameObject> makerBottom;
    /// Of each cast.
    float distance = 10;
    float radius = 0.16f;
    /// The fan of the scan, in degrees, and the seconds between two scans.
    float startAngle = -70;
    float endAngle = 70;
    float stepAngle = 3;
    float timeDelay = 1;

    void Destroy() { Object().Destroy(); }
    /// Has the rating logged at the next second.
    void Save() { _stopped = true; }
    void RateAndSave(int point, int goldValue, const std::string& fileName, int level);

    /// The tenths of the level's time that it took to earn the goal, or `Unbeaten`.
    int Rating() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    /// Nearest to the rope's end first.
    std::vector<ItemInfor> Cast(Vec2 origin, Vec2 direction) const;
    void Scan();
    void OnNotify(Notify notify);
    void OnMoneyCollected(MoneyCollectedInfo info);

    Inject<IDatabaseManager> _database;
    Inject<IDataHelper> _dataHelper;
    Inject<IDesignManager> _designManager;
    Ref<SceneGamePlay> _scene;
    float _scanTimer = 0;
    /// How many items may lie in front of a good one: the fewest that the last scan found.
    std::size_t _nearest = 0;
    int _target = 0;
    int _moneyTowardsTarget = 0;
    int _totalMoney = 0;
    float _timeAtStart = 0;
    float _minTime = 0;
    bool _started = false;
    bool _ended = false;
    bool _stopped = false;
};

} // namespace Game

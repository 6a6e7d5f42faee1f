#pragma once

#include "Game/Prelude.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Game {

class IItem;

enum class Notify {
    GameInitialized, ///< the level is built
    TimeUpdated,     ///< once a second
    GameSaved,
    TimeOut, ///< the level is over, short of its goal
};

enum class CharacterState {
    Unknown,
    ThrowRope,
    HitBorder,
    PullNothing,
    PickUpItem,
    TookItem,
    ThrowDynamite,
    MinerReady,
    TookStrongBooster,
    TookDynamite,
};

struct MoneyCollectedInfo {
    /// The run's money before the delivery.
    int prevValue = 0;
    int addedValue = 0;
};

/// Any callback may be left empty.
struct GamePlayObserver {
    std::function<void(bool paused)> OnGamePauseState;
    std::function<void(Notify)> OnNotify;
    std::function<void(CharacterState)> OnCharacterStateChanged;
    std::function<void(MoneyCollectedInfo)> OnMoneyCollected;
    std::function<void(Ref<IItem>)> OnItemPickedUp;
};

} // namespace Game

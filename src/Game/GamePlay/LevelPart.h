#pragma once

#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/InGameReferences.h"
#include "Game/Manager/IGeneralEvents.h"
#include "engine/Scene.h"
#include "framework/ServiceLocator.h"

namespace Game {

/// A component of the level scene. The parts follow the game-play manager rather than call each other.
class LevelPart : public Component {
protected:
    /// Until the component is destroyed.
    void Observe(GamePlayObserver observer) { _handle.AddObserver(*_gamePlayManager, std::move(observer)); }

    void OnDestroy() override { _handle.Dispose(); }

    Inject<IGamePlayManager> _gamePlayManager;

private:
    ObserverHandle _handle;
};

class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
};

/// A part that hears the event bus's save and load. A continued level starts afresh, so none of them
/// has anything to keep.
class SavedLevelPart : public LevelPart, public ISaveLoad {
public:
    void Save() override {}
    void Load() override {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Inject<IGeneralEvents> _events;
};

} // namespace Game

#pragma once

#include "Game/GamePlay/IGamePlayManager.h"
#include "engine/Scene.h"
#include "framework/ObserverManager.h"

namespace Game {

/// Keeps its object, which shows how to throw, only on the first level and until the first throw.
class ThrowHint : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override { _handle.Dispose(); }

private:
    ObserverHandle _handle;
};

} // namespace Game

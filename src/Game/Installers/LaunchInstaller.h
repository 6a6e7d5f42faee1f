#pragma once

#include "Game/Manager/AssetsPrefab.h"
#include "engine/scene/Component.h"

namespace Game {

class SceneLaunchAnimation;
struct PurchasableDatabase;

/// Runs the start-up when the launch scene is created, and moves the progress bar along with it.
class LaunchInstaller final : public Component {
public:
    AssetsPrefab assets;
    /// It must live as long as the engine.
    const PurchasableDatabase* purchasableDatabase = nullptr;
    Ref<SceneLaunchAnimation> launcherAnim;

    /// Stays false if a step fails.
    bool IsCompleted() const { return _isCompleted; }

private:
    void OnCreate() override { StartRoutine(Install()); }
    Routine Install();

    bool _isCompleted = false;
};

} // namespace Game

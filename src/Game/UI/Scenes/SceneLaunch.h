#pragma once

#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "framework/ServiceLocator.h"

namespace Game {

class LaunchInstaller;

/// Waits for the start-up, and then leads a new player straight into the first level and anyone else to
/// the menu.
class SceneLaunch : public Component {
public:
    Ref<LaunchInstaller> installer;
    /// Seconds to stay after the start-up.
    float maxDelay = 2;
    AudioClip audioClip;
    Ref<AudioSource> audioSource;

protected:
    void OnStart() override { StartRoutine(Launch()); }

private:
    Routine Launch();
    void StartGame() const;

    /// The services exist only once the start-up is over.
    Inject<IDatabaseManager> _databaseManager;
    Inject<IGamePlayManager> _gamePlayManager;
    Inject<IGameAnalytics> _gameAnalytics;
};

} // namespace Game

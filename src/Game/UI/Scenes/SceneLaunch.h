#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"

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
    static void StartGame();
};

} // namespace Game

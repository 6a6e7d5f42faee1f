#pragma once

#include "Game/GamePlay/GamePlayObserver.h"

namespace Game {

class CameraShaking;
class Hook;

/// Where the parts of one level find each other.
struct IInGameReferences {
    Ref<CameraShaking> cameraShaking;
    Ref<Hook> hook;
    CharacterState characterState = CharacterState::Unknown;
    /// Whether the sound of the last seconds has been started.
    bool isPlayingTicksSound = false;
};

struct DefaultInGameReferences final : IInGameReferences, Tracked {};

} // namespace Game

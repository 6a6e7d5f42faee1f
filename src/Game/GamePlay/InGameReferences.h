/*
 * Holds what the parts of a level share: the camera shake, the hook, the character's state and a
 * sound flag. One part stores a value and the others read it back, with no checks or
 * notifications. The hook must be set before an item is grabbed, since ItemBase::MoveToHook
 * dereferences it untested.
 */
#pragma once

#include "Game/GamePlay/GamePlayObserver.h"

namespace Game {

class CameraShaking;
class Hook;

/// Where the parts of one level find each other.
class IInGameReferences {
public:
    virtual ~IInGameReferences() = default;

    // The type needs its Game:: prefix because the method of the same name hides it inside the
    // class.
    virtual Ref<Game::CameraShaking> CameraShaking() const = 0;
    virtual void SetCameraShaking(Ref<Game::CameraShaking> cameraShaking) = 0;
    virtual Ref<Game::Hook> Hook() const = 0;
    virtual void SetHook(Ref<Game::Hook> hook) = 0;
    virtual Game::CharacterState CharacterState() const = 0;
    virtual void SetCharacterState(Game::CharacterState state) = 0;
    /// Whether the sound of the last seconds has been started.
    virtual bool IsPlayingTicksSound() const = 0;
    virtual void SetIsPlayingTicksSound(bool playing) = 0;
};

class DefaultInGameReferences final : public IInGameReferences, public Tracked {
public:
    Ref<Game::CameraShaking> CameraShaking() const override { return _cameraShaking; }
    void SetCameraShaking(Ref<Game::CameraShaking> cameraShaking) override {
        _cameraShaking = std::move(cameraShaking);
    }
    Ref<Game::Hook> Hook() const override { return _hook; }
    void SetHook(Ref<Game::Hook> hook) override { _hook = std::move(hook); }
    Game::CharacterState CharacterState() const override { return _characterState; }
    void SetCharacterState(Game::CharacterState state) override { _characterState = state; }
    bool IsPlayingTicksSound() const override { return _isPlayingTicksSound; }
    void SetIsPlayingTicksSound(bool playing) override { _isPlayingTicksSound = playing; }

private:
    // May stay empty: ItemBase::Detonate tests it before it shakes the camera.
    Ref<Game::CameraShaking> _cameraShaking;
    Ref<Game::Hook> _hook;
    // Stays Unknown until a part of the level reports a state.
    Game::CharacterState _characterState = Game::CharacterState::Unknown;
    bool _isPlayingTicksSound = false;
};

} // namespace Game

#pragma once

#include "framework/IService.h"

namespace Kestrune {

/// The two switches that are turned off while a full-screen ad is shown.
class IAudioManager {
public:
    static constexpr ServiceAttribute Service{"Kestrune.IAudioManager"};
    virtual ~IAudioManager() = default;

    virtual Task<> Initialize() = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
};

/// Only remembers the switches.
class NullAudioManager final : public IAudioManager {
public:
    Task<> Initialize() override { co_return; }
    bool IsMusicEnabled() const override { return _musicEnabled; }
    void SetMusicEnabled(bool enabled) override { _musicEnabled = enabled; }
    bool IsSoundEnabled() const override { return _soundEnabled; }
    void SetSoundEnabled(bool enabled) override { _soundEnabled = enabled; }

private:
    bool _musicEnabled = false;
    bool _soundEnabled = false;
};

} // namespace Kestrune

#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace Kestrune {

/// A clip and the volume to play it at.
class ScriptableAudioInfo {
public:
    ScriptableAudioInfo(AudioClip audioClip, float volume) : _audioClip(audioClip), _volume(volume) {}
    virtual ~ScriptableAudioInfo() = default;

    virtual float Volume() const { return _volume; }
    virtual Task<AudioClip> Load() const { co_return _audioClip; }

private:
    AudioClip _audioClip;
    float _volume;
};

/// Plays music and sounds through one source, whose volume is the player's times the music's.
class AudioPlayer final : public Component {
public:
    explicit AudioPlayer(Ref<AudioSource> audioSource) : _audioSource(std::move(audioSource)) {}

    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool muted);
    bool IsLoop() const { return _isLoop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void PlayMusic(AudioClip clip, float volume);
    /// Once, over the music.
    void PlaySound(AudioClip clip, float volume) { _audioSource->PlayOneShot(clip, volume); }
    void Stop() { _audioSource->Stop(); }

private:
    void OnCreate() override;
    void ApplySwitches();
    void ApplyVolume();

    Ref<AudioSource> _audioSource;
    bool _isMuted = false;
    bool _isLoop = false;
    float _volume = 1;
    float _musicVolume = 1;
    AudioClip _clip;
};

} // namespace Kestrune

#pragma once

#include "Game/Prelude.h"
#include "engine/audio/AudioSource.h"

#include <deque>

namespace Game {

/// The switch of one mixer group. It also silences what is already playing.
class AudioMixerManager {
public:
    static constexpr float MinVolume = -80;
    static constexpr float MaxVolume = 0;
    static constexpr const char* VolumeKey = "Volume";

    explicit AudioMixerManager(Ref<MixerGroup> audioMixer = {}) : _audioMixer(std::move(audioMixer)) {}

    void SetMute(bool muted) { _audioMixer->SetFloat(VolumeKey, muted ? MinVolume : MaxVolume); }
    bool IsMuted() const { return _audioMixer->GetFloat(VolumeKey) <= (MinVolume + MaxVolume) / 2; }

private:
    Ref<MixerGroup> _audioMixer;
};

/// A pool of sources that grows whenever all are busy.
class AudioSourceQueue {
public:
    AudioSourceQueue() = default;
    AudioSourceQueue(GameObject& container, Ref<MixerGroup> mixer)
        : _container(container), _mixer(std::move(mixer)) {}

    AudioSource& PlayAudio(AudioClip clip, float volume, bool loop);

private:
    AudioSource& TakeFreeSource();

    std::deque<Ref<AudioSource>> _audioSourceQueue;
    Ref<GameObject> _container;
    Ref<MixerGroup> _mixer;
};

} // namespace Game

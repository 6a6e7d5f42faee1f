#pragma once

#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"

namespace Game {

/// A short sound that may be asked for every frame, and plays at a bearable rate.
class AudioBlip : public Component {
public:
    Ref<MixerGroup> mixer;
    float minPitch = 0.9f;
    float maxPitch = 1.2f;
    /// Seconds between two blips, at least.
    float minSpace = 0.1f;
    float volume = 0.5f;

protected:
    void OnCreate() override;
    double SinceLastBlip() const { return Time::Now() - _time; }

    double _time = 0;
    Ref<AudioSource> _audioSource;
};

/// For a counter: it climbs in pitch, and starts low again after a rest of `resetTime`.
class AudioCounting : public AudioBlip {
public:
    AudioClip beepSound;
    float pitchStep = 0.01f;
    float resetTime = 0.5f;

    void Play();
    /// For trying the sound.
    void TestPlay2Seconds() { StartRoutine(PlayFor(2)); }

protected:
    void OnCreate() override;

private:
    Routine PlayFor(double seconds);

    float _pitch = 0;
};

/// For speech: any of its clips, at any pitch.
class AudioTalking : public AudioBlip {
public:
    std::vector<AudioClip> beepSounds;

    void Play();
};

} // namespace Game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

#include <string_view>

namespace engine {

/// A volume that several sources share. Its one parameter is "Volume", in decibels; -80 is silence.
class MixerGroup : public Tracked {
public:
    /// The engine's group of that name, made at first use.
    static MixerGroup& Named(std::string_view name);

    /// Both throw for an unknown parameter.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);

    float Gain() const;

private:
    float _decibels = 0;
};

/// Plays clips. What it is playing is timed by the game's clock, so the game runs alike with and without
/// a sound device. Changes to its fields are heard at the end of the frame. Disabling it stops it.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    Ref<MixerGroup> output;

    /// Starts `clip` from its beginning.
    void Play();
    /// Plays another clip once, over whatever it is playing.
    void PlayOneShot(AudioClip oneShot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }
};

} // namespace engine

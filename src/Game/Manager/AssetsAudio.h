#pragma once

#include "Game/Manager/IManagerSound.h"
#include "engine/audio/AudioSource.h"

#include <vector>

namespace Game {

struct AudioData {
    AudioFileName fileName = AudioFileName::Unknown;
    AudioClip audioClip;
    float volume = 1;
};

/// The clip and base volume of each sound, and the mixer groups that the two switches mute.
struct AssetsAudio {
    /// From the resource "Data/AssetsAudio".
    static AssetsAudio Load();

    std::vector<AudioData> audioData;
    Ref<MixerGroup> sfxMixer;
    Ref<MixerGroup> musicMixer;
};

} // namespace Game

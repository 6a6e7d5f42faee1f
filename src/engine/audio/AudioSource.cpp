/*
 * Keeps a list of voices, one for each clip being played, and advances them in the audio phase. A
 * voice counts down by the game's clock, from which IsPlaying answers, and may own a channel that
 * makes it heard. Sources add and erase voices, and their volume, pitch and loop are read anew
 * each frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/detail/Device.h"
#include "engine/core/Engine.h"

#include <map>

namespace engine {
namespace {

constexpr float Silence = -80;

void RequireVolume(std::string_view parameter) {
    if (parameter != "Volume")
        throw std::invalid_argument("A mixer group has no parameter " + std::string(parameter));
}

/// One clip that a source is playing.
struct Voice {
    bool Loops() const { return !isOneShot && source->loop; }
    bool IsOver() const { return secondsLeft <= 0 && !Loops(); }

    float Gain() const {
        return source->mute ? 0
                            : source->volume * volumeScale * (source->output ? source->output->Gain() : 1);
    }

    Ref<AudioSource> source;
    bool isOneShot;
    float volumeScale;
    double secondsLeft;
    /// It lags behind the game's clock, so it is kept until it has been heard out.
    std::unique_ptr<detail::Channel> channel;
};

struct Mixer {
    Mixer() {
        Engine::Current().On(Phase::Audio, [this] { Advance(); });
    }

    void Start(AudioSource& source, AudioClip clip, bool isOneShot, float volumeScale) {
        if (!clip)
            return;
        try {
            // Without a device the channel is null and the voice is only timed. If measuring the
            // clip or opening the channel throws, no voice is added.
            voices.push_back({source, isOneShot, volumeScale, clip.Seconds(), detail::Channel::Open(clip)});
        } catch (const std::runtime_error& error) {
            Log::Error("A sound cannot be played: {}", error.what());
        }
    }

    void Advance() {
        // This goes first, as the loop below reads through the source.
        std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
        for (Voice& voice : voices) {
            // A 3 s clip at pitch 1.5 is over in 2 s.
            voice.secondsLeft -= Time::Delta() * voice.source->pitch;
            if (voice.channel && !voice.channel->Update(voice.Gain(), voice.source->pitch, voice.Loops()))
                voice.channel.reset();
        }
        // Both must be done: the clock may run out while the channel still sounds, and the channel
        // may end, or never have existed, while the clock still runs.
        std::erase_if(voices, [](const Voice& voice) { return voice.IsOver() && !voice.channel; });
    }

    std::map<std::string, MixerGroup, std::less<>> groups;
    std::vector<Voice> voices;
};

} // namespace

MixerGroup& MixerGroup::Named(std::string_view name) {
    return Singleton<Mixer>().groups[std::string(name)];
}

float MixerGroup::GetFloat(std::string_view parameter) const {
    RequireVolume(parameter);
    return _decibels;
}

void MixerGroup::SetFloat(std::string_view parameter, float value) {
    RequireVolume(parameter);
    _decibels = value;
}

float MixerGroup::Gain() const {
    // 0 dB gives 1 and -20 dB gives 0.1. -80 dB would still give 0.0001, so it is cut to 0.
    return _decibels <= Silence ? 0 : std::pow(10.f, _decibels / 20);
}

void AudioSource::Play() {
    Mixer& mixer = Singleton<Mixer>();
    // One-shots go on. An empty clip still ends the one that was playing.
    std::erase_if(mixer.voices,
                  [this](const Voice& voice) { return voice.source.Get() == this && !voice.isOneShot; });
    mixer.Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) {
    Singleton<Mixer>().Start(*this, oneShot, true, volumeScale);
}

void AudioSource::Stop() {
    std::erase_if(Singleton<Mixer>().voices,
                  [this](const Voice& voice) { return voice.source.Get() == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Singleton<Mixer>().voices, [this](const Voice& voice) {
        return voice.source.Get() == this && !voice.IsOver();
    });
}

} // namespace engine

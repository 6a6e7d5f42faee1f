/*
 * Each blip checks the time since the last one, sets a pitch, plays and stamps the time, so calls
 * that come too soon do nothing.
 */
#include "Game/UI/Effects/Blips.h"

namespace Game {

void AudioBlip::OnCreate() {
    _audioSource = Object().Add<AudioSource>();
    _audioSource->output = mixer;
    _audioSource->volume = volume;
}

void AudioCounting::OnCreate() {
    // The base creates the audio source that the next line uses.
    AudioBlip::OnCreate();
    _audioSource->clip = beepSound;
}

void AudioCounting::Play() {
    // The step is added after the reset, so by default a run starts at 0.91 and climbs to 1.2. A
    // resetTime no longer than minSpace would restart the climb at every blip.
    if (SinceLastBlip() >= resetTime)
        _pitch = minPitch;
    if (SinceLastBlip() < minSpace)
        return;
    _pitch = std::clamp(_pitch + pitchStep, minPitch, maxPitch);
    _audioSource->pitch = _pitch;
    _audioSource->Play();
    _time = Time::Now();
}

Routine AudioCounting::PlayFor(double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        Play();
        co_await NextFrame();
    }
}

void AudioTalking::Play() {
    if (SinceLastBlip() < minSpace || beepSounds.empty())
        return;
    RandomStream& chance = Random::Cosmetic();
    const AudioClip clip = beepSounds[chance.Range(0, static_cast<int>(beepSounds.size()))];
    _audioSource->pitch = chance.Range(minPitch, maxPitch);
    _audioSource->PlayOneShot(clip);
    _time = Time::Now();
}

} // namespace Game

#include "framework/AudioPlayer.h"

#include <limits>

namespace Kestrune {
namespace {

bool Approximately(float a, float b) {
    constexpr float Least = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Least);
}

} // namespace

void AudioPlayer::SetMuted(bool muted) {
    if (std::exchange(_isMuted, muted) != muted)
        ApplySwitches();
}

void AudioPlayer::SetLoop(bool loop) {
    if (std::exchange(_isLoop, loop) != loop)
        ApplySwitches();
}

void AudioPlayer::SetVolume(float volume) {
    if (Approximately(volume, _volume))
        return;
    _volume = volume;
    ApplyVolume();
}

void AudioPlayer::PlayMusic(AudioClip clip, float volume) {
    if (std::exchange(_clip, clip) != clip)
        _audioSource->clip = clip;
    if (!Approximately(volume, _musicVolume)) {
        _musicVolume = volume;
        ApplyVolume();
    }
    _audioSource->Play();
}

void AudioPlayer::OnCreate() {
    ApplySwitches();
    ApplyVolume();
}

void AudioPlayer::ApplySwitches() {
    _audioSource->mute = _isMuted;
    _audioSource->loop = _isLoop;
}

void AudioPlayer::ApplyVolume() {
    _audioSource->volume = _volume * _musicVolume;
}

} // namespace Kestrune

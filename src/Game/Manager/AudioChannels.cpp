/*
 * Plays each sound on an idle source of the pool, adding a source to the container when there is
 * none.
 */
#include "Game/Manager/AudioChannels.h"

namespace Game {

AudioSource& AudioSourceQueue::PlayAudio(AudioClip clip, float volume, bool loop) {
    AudioSource& source = TakeFreeSource();
    // All three are set every time, since a reused source still has the values of its last sound.
    source.clip = clip;
    source.volume = volume;
    source.loop = loop;
    source.Play();
    return source;
}

AudioSource& AudioSourceQueue::TakeFreeSource() {
    // Moves each source it looks at to the back, so the next search starts with those left alone
    // longest. The count is taken beforehand, which ends the search after one full round.
    for (std::size_t left = _audioSourceQueue.size(); left > 0; --left) {
        AudioSource& source = *_audioSourceQueue.front();
        _audioSourceQueue.pop_front();
        _audioSourceQueue.emplace_back(source);
        if (!source.IsPlaying())
            return source;
    }
    AudioSource& added = _container->Add<AudioSource>();
    added.output = _mixer;
    _audioSourceQueue.emplace_back(added);
    return added;
}

} // namespace Game

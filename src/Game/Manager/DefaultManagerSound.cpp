/*
 * Plays effects and music through two mixers, one for each kind. Initialize builds the sources on
 * a persistent object, indexes the clips by name and applies the saved mute state. Effects take a
 * source from a queue, while music has a single looping source. Volume changes are saved at once.
 */
#include "Game/Manager/DefaultManagerSound.h"

#include "engine/Scene.h"

#include <nlohmann/json.hpp>

namespace Game {

Task<bool> DefaultManagerSound::Initialize() {
    // Hung under the persistent root so that the sources survive a change of scene.
    _container = Scenes::PersistentRoot().AddChild("DefaultManagerSound");
    _assets = AssetsAudio::Load();
    for (const AudioData& data : _assets.audioData)
        if (!_parsedData.emplace(data.fileName, data).second)
            Log::Warning("File audio {0} da ton tai.", NameOf(data.fileName));

    _config = _dataManager.Get(Key, InternalData());
    _sfxMixer = AudioMixerManager(_assets.sfxMixer);
    _sfxMixer.SetMute(_config.av <= 0);
    _musicMixer = AudioMixerManager(_assets.musicMixer);
    _musicMixer.SetMute(_config.mv <= 0);

    // Needs the container and the assets made above.
    _sfxSources = AudioSourceQueue(*_container, _assets.sfxMixer);
    _musicSource = _container->Add<AudioSource>();
    _musicSource->loop = true;
    _musicSource->output = _assets.musicMixer;
    co_return true;
}

void DefaultManagerSound::Destroy() {
    // Destroying the container takes the sources on it along. The check covers a Destroy without
    // an Initialize.
    if (_container)
        _container->Destroy();
}

void DefaultManagerSound::PlaySfx(AudioFileName name, bool loop) {
    if (const AudioData* data = Find(name))
        _playingSfx[name] = _sfxSources.PlayAudio(data->audioClip, data->volume, loop);
}

void DefaultManagerSound::StopSfx(AudioFileName name) {
    const Ref<AudioSource> source = _playingSfx[name];
    // The source may have been given to another effect since, and comparing clips keeps that one
    // from being cut off. Find cannot return null here, because a source is stored only for names
    // it has found.
    if (source && source->IsPlaying() && source->clip == Find(name)->audioClip)
        source->Stop();
}

void DefaultManagerSound::PlayMusic(AudioFileName name) {
    if (const AudioData* data = Find(name)) {
        _musicSource->clip = data->audioClip;
        _musicSource->volume = data->volume;
        _musicSource->Play();
    }
}

void DefaultManagerSound::StopMusic() {
    // Screens call this as they are destroyed, which at quitting the source may be too.
    if (_musicSource && _musicSource->IsPlaying()) {
        _musicSource->Stop();
        _musicSource->clip = {};
    }
}

void DefaultManagerSound::SetVolume(AudioMixerManager& mixer, float& stored, float volume) {
    mixer.SetMute(volume <= 0.5f);
    // The value lies inside _config, so it must be written before the record is saved.
    stored = volume;
    _dataManager.Set(Key, _config);
}

const AudioData* DefaultManagerSound::Find(AudioFileName name) const {
    const auto found = _parsedData.find(name);
    return found == _parsedData.end() ? nullptr : &found->second;
}

} // namespace Game

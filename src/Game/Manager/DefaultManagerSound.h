/*
 * Declares the sound service. Volumes act as switches: a setter mutes or unmutes its mixer, and a
 * getter reports only 0 or 1. Initialize must run before anything is played, as it creates the
 * sources.
 */
#pragma once

#include "Game/Configs/Names.h"
#include "Game/Manager/AssetsAudio.h"
#include "Game/Manager/AudioChannels.h"
#include "Game/Manager/Saves/ServiceRecords.h"
#include "framework/IDataManager.h"

#include <map>

namespace Game {

class DefaultManagerSound final : public IManagerSound {
public:
    using InternalData = SoundData;
    static constexpr const char* Key = DataKeys::ManagerAudio;

    explicit DefaultManagerSound(IDataManager& dataManager) : _dataManager(dataManager) {}

    Task<bool> Initialize() override;
    void Destroy() override;

    // After SetSfxVolume(0.7) this gives 1, and after 0.5 or less it gives 0.
    float GetSfxVolume() const override { return _sfxMixer.IsMuted() ? 0 : 1; }
    float GetMusicVolume() const override { return _musicMixer.IsMuted() ? 0 : 1; }
    // Passes the matching field of _config, which SetVolume updates before saving the whole
    // record.
    void SetSfxVolume(float volume) override { SetVolume(_sfxMixer, _config.av, volume); }
    void SetMusicVolume(float volume) override { SetVolume(_musicMixer, _config.mv, volume); }
    void PlaySfx(AudioFileName name, bool loop = false) override;
    void StopSfx(AudioFileName name) override;
    void PlayMusic(AudioFileName name) override;
    void StopMusic() override;

private:
    void SetVolume(AudioMixerManager& mixer, float& stored, float volume);
    /// Null for a name without a clip.
    const AudioData* Find(AudioFileName name) const;

    IDataManager& _dataManager;
    InternalData _config;
    AssetsAudio _assets;
    // Filled in Initialize and not changed afterwards, so the pointers from Find stay valid.
    std::map<AudioFileName, AudioData> _parsedData;
    /// The source that played each effect last. It may have moved on to another.
    std::map<AudioFileName, Ref<AudioSource>> _playingSfx;
    // Carries the music source and is handed to the effect queue; Destroy ends them through it.
    Ref<GameObject> _container;
    AudioSourceQueue _sfxSources;
    Ref<AudioSource> _musicSource;
    AudioMixerManager _sfxMixer;
    AudioMixerManager _musicMixer;
};

} // namespace Game

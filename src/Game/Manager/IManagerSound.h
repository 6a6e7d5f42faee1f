#pragma once

#include "Game/Configs/NamedEnum.h"
#include "framework/IService.h"

namespace Game {

VANTRELO_NAMED_ENUM(AudioFileName, BtnPressed, CutScene, CutScene2, Dig, Explosive, HighValue, Last10S,
                    LevelBg, LowValue, MenuBg, NormalValue, PrizeSpin, PullOrg, Pull, Score1, Score2,
                    Sound197, Unknown, Popup, Notification, OhOh, SmallPop, CatchMouse);

/// Sound effects and music. A name without a clip is ignored.
class IManagerSound : public IService {
public:
    static constexpr ServiceAttribute Service{"IManagerSound"};

    /// The volumes are switches: 0 when muted, else 1.
    virtual float GetSfxVolume() const = 0;
    virtual float GetMusicVolume() const = 0;
    /// Up to 0.5 mutes. Saved at once.
    virtual void SetSfxVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void PlaySfx(AudioFileName name, bool loop = false) = 0;
    /// Stops the latest play of that effect.
    virtual void StopSfx(AudioFileName name) = 0;
    /// From the beginning, also if it is playing already.
    virtual void PlayMusic(AudioFileName name) = 0;
    virtual void StopMusic() = 0;
};

} // namespace Game

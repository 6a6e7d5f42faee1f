#pragma once

#include "Game/Manager/IManagerSound.h"
#include "Game/UI/Popups/PopupBase.h"

namespace Game {

/// A popup with a switch for the music and one for the sound effects.
class SoundTogglesPopup : public PopupBase {
public:
    Ref<GameObject> iconMusicOn;
    Ref<GameObject> iconMusicOff;
    Ref<GameObject> iconAudioOn;
    Ref<GameObject> iconAudioOff;

    void OnBtnMusicPressed();
    void OnBtnAudioPressed();

protected:
    void OnCreate() override { ResolveInjection(*this); }
    void OnEnable() override { RefreshToggles(); }

    Inject<IManagerSound> _managerSound;

private:
    void RefreshToggles() const;
};

} // namespace Game

/*
 * Switches music and sound effects between silent and full, and sets the icons from the volumes
 * read back from the sound manager.
 */
#include "Game/UI/Popups/SoundTogglesPopup.h"

namespace Game {
namespace {

bool IsOn(float volume) {
    // Exactly 0.5 counts as off.
    return volume > 0.5f;
}

float Toggled(float volume) {
    // In-between volumes are not kept: 0.7 becomes 0, and the next press gives 1.
    return IsOn(volume) ? 0 : 1;
}

} // namespace

void SoundTogglesPopup::OnBtnMusicPressed() {
    _managerSound->SetMusicVolume(Toggled(_managerSound->GetMusicVolume()));
    RefreshToggles();
}

void SoundTogglesPopup::OnBtnAudioPressed() {
    _managerSound->SetSfxVolume(Toggled(_managerSound->GetSfxVolume()));
    RefreshToggles();
}

void SoundTogglesPopup::RefreshToggles() const {
    const bool music = IsOn(_managerSound->GetMusicVolume());
    const bool audio = IsOn(_managerSound->GetSfxVolume());
    iconMusicOn->SetActive(music);
    iconMusicOff->SetActive(!music);
    iconAudioOn->SetActive(audio);
    iconAudioOff->SetActive(!audio);
}

} // namespace Game

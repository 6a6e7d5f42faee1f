/*
 * Opens a toast, plays its sound and animation, and lets the end of the animation close it.
 */
#include "Game/UI/Popups/PopupQuickNotify.h"

#include "Game/Manager/IManagerLanguages.h"
#include "Game/UI/Popups/Popup.h"

namespace Game {

void PopupQuickNotify::ShowUnlockLevel(MulTextCode warning, int level, IManagerLanguages& languages) {
    // A warning "Opens at level" and level 5 give "Opens at level 5."
    Popup::Create<PopupQuickNotify>().ShowWithText(fmt::format("{} {}.", languages.GetText(warning), level));
}

void PopupQuickNotify::OnCreate() {
    ResolveInjection(*this);
    anim->onFinished.Connect(*this, &PopupQuickNotify::Hide);
}

void PopupQuickNotify::ShowWithText(std::string_view text) {
    Show();
    _managerSound->PlaySfx(AudioFileName::Notification);
    anim->Play();
    txtNotify->SetText(text);
}

} // namespace Game

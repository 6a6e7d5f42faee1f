#include "Game/UI/Popups/PopupQuickNotify.h"

namespace Game {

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

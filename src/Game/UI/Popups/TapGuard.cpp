#include "Game/UI/Popups/TapGuard.h"

#include "engine/ui/Canvas.h"

namespace Game {

void TapGuard::OnEnable() {
    Hold(true);
    // Shown again, it holds again for a whole second.
    CancelInvoke("Release");
    Invoke("Release", [this] { Hold(false); }, Seconds);
}

void TapGuard::Hold(bool holds) {
    const Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
    (group ? *group : Object().Add<CanvasGroup>()).interactable = !holds;
}

} // namespace Game

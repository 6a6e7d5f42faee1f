#pragma once

#include "Game/Configs/MulTextCode.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Label.h"

namespace Game {

class IManagerLanguages;

/// A toast. It hides by itself when its animation ends.
class PopupQuickNotify : public PopupBase {
public:
    Ref<Label> txtNotify;
    Ref<ClipPlayer> anim;

    /// Opens one that says from which level on something can be used.
    static void ShowUnlockLevel(MulTextCode warning, int level, IManagerLanguages& languages);

    void ShowWithText(std::string_view text);

protected:
    void OnCreate() override;

private:
    Inject<IManagerSound> _managerSound;
};

} // namespace Game

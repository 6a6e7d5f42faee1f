#pragma once

#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Times/IManagerDailyReward.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/ui/Label.h"

namespace Game {

/// The member's card, with its gift once a day.
class PopupVipCard : public PopupBase {
public:
    Ref<Button> btnClaim;
    Ref<Label> txtClaim;

    void UpdateUI();
    void OnBtnClaimPressed();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Inject<IManagerDailyReward> _dailyReward;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IGeneralEvents> _managerEvents;
    Inject<IManagerSound> _managerSound;
    /// While the dialog of a claim is open.
    bool _lockUI = false;
};

} // namespace Game

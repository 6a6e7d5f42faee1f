#pragma once

#include "Game/Manager/IManagerSpine.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Popups/PopupBase.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"

namespace Game {

/// Tells the player what they have received, or asks them something. Each `Show...` operation but
/// `ShowClaimMiner` opens it with that one panel.
class PopupConfirm : public PopupBase {
public:
    Ref<GameObject> claimGold;
    Ref<GameObject> claimRuby;
    Ref<GameObject> claimMiner;
    Ref<GameObject> objTextConfirm;
    Ref<GameObject> objClaimGoldMember;
    Ref<GameObject> objClaimTicket;
    Ref<GameObject> purchaseSuccessWithCurrencyIcon;
    Ref<GameObject> iconGold;
    Ref<GameObject> iconRuby;
    Ref<Label> txtGoldAmount;
    Ref<Label> txtRubyAmount;
    Ref<Label> txtTicketAmount;
    Ref<Label> txtPurchaseAmount;
    Ref<Label> txtTextConfirm;
    Ref<SkeletonGraphic> skeletonGraphic;

    /// Only gold bars, rubies and tickets have a panel.
    void ShowClaim(InventoryToken token, int amount);
    void ShowClaim(MinerTag minerTag);
    void ShowClaimGoldMember();
    void ShowPurchaseResult(PurchasableCategory paymentMethod, int amount);
    /// `action` runs on OK, and not if the dialog is closed in another way.
    void ShowTextConfirm(std::string_view text, Action action);

    void ShowClaimMiner(MinerTag minerTag);
    void HideAll() const;
    void OnBtnOkPressed();

protected:
    void OnCreate() override;

private:
    void ShowEmpty();

    Inject<IManagerSpine> _managerSpine;
    Action _okAction;
};

} // namespace Game

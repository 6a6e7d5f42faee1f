/*
 * Serves many messages with one dialog: the opening methods go through ShowEmpty for a blank, open
 * popup, then turn on and fill their own panel.
 */
#include "Game/UI/Popups/PopupConfirm.h"

#include "Game/UI/MinerFigure.h"

namespace Game {
namespace {

void ShowAmount(GameObject& panel, Label& label, int amount) {
    panel.SetActive(true);
    label.SetText(fmt::format("+{}", amount));
}

} // namespace

void PopupConfirm::OnCreate() {
    ResolveInjection(*this);
}

void PopupConfirm::ShowClaim(InventoryToken token, int amount) {
    ShowEmpty();
    if (token == InventoryToken::Gold)
        ShowAmount(*claimGold, *txtGoldAmount, amount);
    else if (token == InventoryToken::Ruby)
        ShowAmount(*claimRuby, *txtRubyAmount, amount);
    else if (token == InventoryToken::LuckyTicket)
        ShowAmount(*objClaimTicket, *txtTicketAmount, amount);
}

void PopupConfirm::ShowClaim(MinerTag minerTag) {
    ShowEmpty();
    ShowClaimMiner(minerTag);
}

void PopupConfirm::ShowClaimGoldMember() {
    ShowEmpty();
    objClaimGoldMember->SetActive(true);
}

void PopupConfirm::ShowPurchaseResult(PurchasableCategory paymentMethod, int amount) {
    ShowEmpty();
    ShowAmount(*purchaseSuccessWithCurrencyIcon, *txtPurchaseAmount, amount);
    // ShowEmpty has turned both icons off. At most one comes back, and neither does for another
    // category.
    iconRuby->SetActive(paymentMethod == PurchasableCategory::Ruby);
    iconGold->SetActive(paymentMethod == PurchasableCategory::Gold);
}

void PopupConfirm::ShowTextConfirm(std::string_view text, Action action) {
    ShowEmpty();
    objTextConfirm->SetActive(true);
    txtTextConfirm->SetText(text);
    _okAction = std::move(action);
}

// Neither opens the popup nor clears other panels, and it needs the injected _managerSpine.
void PopupConfirm::ShowClaimMiner(MinerTag minerTag) {
    DressAs(skeletonGraphic->skeleton, minerTag, *_managerSpine);
    claimMiner->SetActive(true);
}

void PopupConfirm::HideAll() const {
    // The two currency icons are listed besides the panels because ShowPurchaseResult switches
    // them separately.
    for (const Ref<GameObject>& part : {claimGold, claimRuby, claimMiner, objTextConfirm, objClaimGoldMember,
                                        objClaimTicket, purchaseSuccessWithCurrencyIcon, iconGold, iconRuby})
        part->SetActive(false);
}

void PopupConfirm::OnBtnOkPressed() {
    // The action runs before hiding starts, and its slot is emptied first, so a second press has
    // nothing left to run.
    RunOnce(_okAction);
    Hide();
}

void PopupConfirm::ShowEmpty() {
    // Show activates the object, and so triggers OnCreate with the injection that ShowClaimMiner
    // depends on.
    Show();
    HideAll();
}

} // namespace Game

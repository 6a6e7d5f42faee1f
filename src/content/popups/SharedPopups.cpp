/*
 * Builds the confirmation dialog, which doubles as the reward display, and the short notice that
 * slides in. The dialog holds one panel per kind of message, all stacked in the same place, and
 * the popup later shows the one it needs and fills in its text. The prize panels share one helper
 * for rays, sparkles and ribbon, so they differ just in the prize and the amounts added on top.
 */
#include "content/popups/SharedPopups.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupQuickNotify.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"

namespace content {
namespace {

// The common centre of rays, sparkles, celebration and prize. A prize 150 high reaches down to 62
// - 75 = -13, and the amount below it begins at -58 + 38 = -20, so moving this point down by more
// than 7 makes them overlap.
constexpr Vec2 PrizeAt{0, 62};

/// A panel that celebrates whatever is then added to it.
GameObject& AddPrizePanel(GameObject& dialog, std::string name) {
    GameObject& panel = AddBox(dialog, std::move(name));
    AddRays(panel, {PrizeAt, {340, 340}});
    AddSparkles(panel, {PrizeAt}, 150);
    AddCelebration(panel, "celebration", {PrizeAt});
    AddRibbon(panel, MulTextCode::succeeded, {{0, -16}, {350, 90}, Anchor::Top});
    return panel;
}

// The prize pops in after 0.1 and the amount in AddAmount after 0.25, so the player sees what was
// won before how much.
GameObject& AddPrize(GameObject& panel, std::string name, std::string_view sprite) {
    return Bob(PopIn(AddPicture(panel, std::move(name), sprite, {PrizeAt, {190, 150}}).Object(), 0.1f), 4);
}

Label& AddAmount(GameObject& panel, std::string name) {
    Label& amount = AddLabel(panel, std::move(name), "", {{0, -58}, {360, 76}}, Font::Money.Sized(58));
    PopIn(amount.Object(), 0.25f);
    return amount;
}

void AddTokenPanels(PopupConfirm& popup, GameObject& dialog) {
    // The return type is spelled out because a lambda would otherwise deduce a plain GameObject
    // and try to return a copy.
    const auto addClaim = [&](std::string name, std::string_view sprite) -> GameObject& {
        GameObject& panel = AddPrizePanel(dialog, std::move(name));
        AddPrize(panel, "prize", sprite);
        return panel;
    };
    popup.claimGold = addClaim("claimGold", "shop/packs/gold-2");
    popup.txtGoldAmount = AddAmount(*popup.claimGold, "txtGoldAmount");
    popup.claimRuby = addClaim("claimRuby", "shop/packs/ruby-2");
    popup.txtRubyAmount = AddAmount(*popup.claimRuby, "txtRubyAmount");
    popup.objClaimTicket = addClaim("objClaimTicket", Icon::Ticket);
    popup.txtTicketAmount = AddAmount(*popup.objClaimTicket, "txtTicketAmount");

    // One panel serves purchases of either currency. Both icons sit on the same spot and share one
    // amount label, so the popup has to show one icon and hide the other.
    GameObject& exchange = AddPrizePanel(dialog, "purchaseSuccessWithCurrencyIcon");
    popup.purchaseSuccessWithCurrencyIcon = exchange;
    popup.iconGold = AddPrize(exchange, "iconGold", "shop/packs/gold-3");
    popup.iconRuby = AddPrize(exchange, "iconRuby", "shop/packs/ruby-3");
    popup.txtPurchaseAmount = AddAmount(exchange, "txtPurchaseAmount");
}

// The rewards of this panel are constants, so its captions are written during the build and no
// label is kept in the popup. A gold reward of 500 would read "+500".
GameObject& AddVipPanel(GameObject& dialog) {
    GameObject& panel = AddPrizePanel(dialog, "objClaimGoldMember");
    AddPrize(panel, "prize", "shop/packs/vip-card");
    const Font font = Font::Money.Sized(42);
    AddCaption(panel, "txtVipGold", {fmt::format("+{}", Rewards::GoldMemberRewardGold), Icon::GoldBar},
               {{-84, -56}, {200, 62}}, font);
    AddCaption(panel, "txtVipTickets",
               {fmt::format("+{}", Rewards::GoldMemberRewardLuckyTicket), Icon::Ticket},
               {{104, -56}, {160, 62}}, font);
    return panel;
}

void AddTextPanel(PopupConfirm& popup, GameObject& dialog) {
    GameObject& panel = AddBox(dialog, "objTextConfirm");
    popup.objTextConfirm = panel;
    AddGlow(panel, {{0, 112}, {240, 200}});
    Bob(AddPicture(panel, "picture", "ui/icons/shop", {{0, 112}, {120, 120}}).Object(), 3);
    popup.txtTextConfirm =
        AddLabel(panel, "txtTextConfirm", "", {{0, -26}, {370, 136}}, Font::Body.Sized(30));
}

void BuildConfirm(PopupConfirm& popup) {
    GameObject& dialog = AddBarePopup(popup, {{0, -10}, {460, 460}});
    // The bare popup gets its panel background here. The image takes taps itself, so a tap beside
    // the buttons ends on the dialog.
    dialog.Add<Image>(Sprite("ui/kit/panel")).catchesTaps = true;
    AddTokenPanels(popup, dialog);
    popup.objClaimGoldMember = AddVipPanel(dialog);
    popup.claimMiner = AddPrizePanel(dialog, "claimMiner");
    popup.skeletonGraphic = AddMinerFigure(*popup.claimMiner, "skeletonGraphic", {{0, -84}}, 1.2f);
    AddTextPanel(popup, dialog);
    AddButton(dialog, "btnOk", Hue::Green, {"OK"}, {{0, 82}, {}, Anchor::Bottom})
        .onClick.Connect(popup, &PopupConfirm::OnBtnOkPressed);
    AddCloseButton(popup, dialog);
    // Has to follow the creation of the panels: it works on the fields set above, and without it
    // the stacked panels would start out visible together.
    popup.HideAll();
}

void BuildQuickNotify(PopupQuickNotify& popup) {
    constexpr float Seconds = 2.2f;
    popup.bannerState = BannerState::NotChange;

    GameObject& toast =
        AddPicture(AddBarePopup(popup, {{0, -100}}, 0), "toast", "ui/kit/toast", {.size = {540, 96}})
            .Object();
    AddBox(toast, "btnClose").Add<Button>().onClick.Connect(popup, &PopupQuickNotify::Hide);
    popup.txtNotify =
        AddLabel(toast, "txtNotify", "", Fill({26, 12, 26, 12}), Font::Light.Sized(27).Wrapped());
    // The toast rises 50 units, from -30 to 20, over 2.2 seconds. OutQuint covers about 97% of the
    // way in the first half, so it arrives quickly and then barely drifts while the text is read.
    popup.anim = toast.Add<ClipPlayer>(
        Clip::Once(Seconds).Move(toast, {{0, {0, -30}, Ease::OutQuint}, {Seconds, {0, 20}}}));
}

} // namespace

Prefab ConfirmPopup() {
    return PopupTemplate(BuildConfirm);
}

Prefab QuickNotifyPopup() {
    return PopupTemplate(BuildQuickNotify);
}

} // namespace content

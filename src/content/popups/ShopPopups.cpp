/*
 * Builds the shop and the offer to buy a miner. The shop consists of a list, a row of tabs and an
 * awning with the player's balance; its widgets are split between PopupShop, which holds the
 * content, and PopUpShopButtons, which holds the tabs and the exit button. The card templates are
 * prepared during the build, but no card is placed in the list here. The miner offer can be priced
 * in either currency, so it carries both icons wherever an amount is shown.
 */
#include "content/popups/ShopPopups.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/UI/Effects/EffectButton.h"
#include "Game/UI/Popups/PopupBuyMiner.h"
#include "Game/UI/Popups/PopupShop.h"
#include "content/Miners.h"
#include "content/kit/Kit.h"
#include "content/popups/ShopCards.h"

namespace content {
namespace {

UiShowUpEffectGroup& AddShowUpGroup(GameObject& owner, float eachDelay, float eachDuration) {
    UiShowUpEffectGroup& group = owner.Add<UiShowUpEffectGroup>();
    group.eachDelay = eachDelay;
    group.eachDuration = eachDuration;
    return group;
}

void AddTabs(PopupShop& shop, PopUpShopButtons& buttons, GameObject& panel) {
    shop.spriteNormal = Sprite("ui/kit/tab-normal");
    shop.spriteHighlight = Sprite("ui/kit/tab-active");
    shop.spriteDisable = Sprite("ui/kit/tab-locked");

    GameObject& row = AddRow(panel, "tabs", {{0, -141}, {500, 68}, Anchor::Top}, 4);
    // The group must exist before addTab is first called, because each tab registers its effect
    // with it.
    shop.buttonsEffectGroup = AddShowUpGroup(row, 0.04f, 0.18f);
    // Creates the tab and returns its button, while `image` receives the background so that the
    // shop can change its sprite. The fade sits on the outer box and so covers both background and
    // icon.
    const auto addTab = [&](std::string name, std::string imageName, std::string_view icon,
                            Ref<Image>& image) -> Button& {
        GameObject& tab = AddBox(row, std::move(name), {.size = {118, 68}});
        image = AddPicture(tab, std::move(imageName), "ui/kit/tab-normal", Fill());
        AddPicture(image->Object(), "icon", icon, {{0, -1}, {56, 56}});
        shop.buttonsEffectGroup->Add(AddShowUp(tab));
        return tab.Add<Button>();
    };
    buttons.tabGold = addTab("tabGold", "btnGold", Icon::GoldBar, shop.btnGold);
    buttons.tabRuby = addTab("tabRuby", "btnRuby", Icon::Ruby, shop.btnRuby);
    buttons.tabMiner = addTab("tabMiner", "btnMiner", "ui/icons/miners", shop.btnMiner);
    buttons.tabApp = addTab("tabApp", "btnFree", "ui/icons/apps", shop.btnFree);

    // Has the same place and size as the miner icon, so it covers it while shown. The small lock
    // is its child and needs no switching of its own.
    shop.minerLock =
        AddPicture(shop.btnMiner->Object(), "minerLock", "ui/icons/miners-gray", {{0, -1}, {56, 56}})
            .Object();
    AddPicture(*shop.minerLock, "lock", "ui/glyphs/lock", {{28, -10}, {34, 34}});
}

void AddList(PopupShop& shop, GameObject& panel) {
    GameObject& inset = AddPicture(panel, "inset", "ui/kit/inset", Fill({34, 173, 34, 72})).Object();
    // The list is 512 wide inside its margins, enough for two tiles of 236 with a gap of 8.
    shop.scrollRect = AddScrollList(inset, "scrollRect", Fill({2, 3, 2, 3}), {236, 202}, {8, 8});
    shop.packagesEffectGroup = AddShowUpGroup(inset, 0.04f, 0.2f);
    shop.txtTips = AddLabel(panel, "txtTips", "", {{0, 52}, {440, 32}, Anchor::Bottom}, Font::Ink.Sized(23));

    // The packs are worked out here, once per build, so later changes to the catalogue do not show
    // in these cards.
    shop.goldPackages = PackCards(PurchasableCategory::Gold);
    shop.rubyPackages = PackCards(PurchasableCategory::Ruby);
    // Just the address is kept, so the templates must live at least as long as the shop.
    shop.minersData = &MinerTemplates();
    shop.minerPackagePrefab = MinerCard();
    shop.appsData = AssetsAppIcons::Load();
    shop.appPackagePrefab = AppCard();
}

void BuildShop(PopupShop& shop) {
    GameObject& panel = AddBarePopup(shop, {{0, -16}, {584, 890}});
    panel.Add<Image>(Sprite("ui/kit/panel")).catchesTaps = true;
    // Created before AddTabs, which stores the tab buttons in it.
    PopUpShopButtons& buttons = shop.Object().Add<PopUpShopButtons>();
    buttons.shop = shop;
    // The list comes before the tabs because they overlap slightly: the tabs end 175 below the
    // panel's top and the list starts at 173, so the tabs lie over its edge.
    AddList(shop, panel);
    AddTabs(shop, buttons, panel);

    // Added after the tabs, it rises 33.5 above the panel and ends 105.5 below its top, just short
    // of the tabs at 107.
    GameObject& awning =
        AddPicture(panel, "awning", "market/stall/awning", {{0, -36}, {592, 139}, Anchor::Top}).Object();
    awning.Get<Image>()->catchesTaps = true;
    shop.txtCurrentGold = AddPriceTag(awning, "txtCurrentGold", Icon::GoldBar, {{-96, 20}, {180, 52}});
    shop.txtCurrentRuby = AddPriceTag(awning, "txtCurrentRuby", Icon::Ruby, {{96, 20}, {180, 52}});
    GameObject& corner = AddBox(awning, "btnExit", {{252, 22}, {64, 64}});
    AddGlyphPlate(corner, "btnClose", Hue::Red, "close", {});
    buttons.btnExit = MakeButton(corner);
    buttons.btnExit->Object().Get<EffectButton>()->playSound = false;
}

/// Puts a ruby in the place of the gold bar beside `amount`; the popup shows one of the two.
void AddCurrencyChoice(PopupBuyMiner& popup, const Label& amount) {
    Image& place = IconOf(amount);
    // The original icon is emptied but stays as the frame for the two pictures; with its sprite
    // left in, a gold bar would show behind the ruby.
    place.sprite = {};
    // Each call adds one entry to both lists, so equal indices belong together: 0 is the balance
    // and 1 is the price on the button.
    popup.imgGold.emplace_back(AddPicture(place.Object(), "imgGold", Icon::GoldBar, Fill()));
    popup.imgRuby.emplace_back(AddPicture(place.Object(), "imgRuby", Icon::Ruby, Fill()));
}

void BuildBuyMiner(PopupBuyMiner& popup) {
    popup.opensByItself = true;
    GameObject& panel = AddPopupFrame(popup, {500, 720}, MulTextCode::special_offer);
    // Rays, miner and sparkles are added from back to front, with rays and sparkles centred on the
    // same point.
    AddRays(panel, {{0, 100}, {400, 400}});
    popup.minerSpine = AddMinerFigure(panel, "minerSpine", {{0, -16}}, 1.25f);
    AddSparkles(panel, {{0, 100}}, 170);
    popup.txtName = AddLabel(panel, "txtName", "", {{0, -52}, {400, 52}}, Font::Money.Sized(40));
    AddLabel(panel, "txtOffer", MulTextCode::offer_miner_text, {{0, -112}, {300, 62}}, Font::Body.Sized(25));
    popup.txtMoney = AddPriceTag(panel, "txtMoney", Icon::GoldBar, {{0, -94}, {170, 50}, Anchor::Top});
    AddCurrencyChoice(popup, *popup.txtMoney);

    Button& buy = AddButton(panel, "btnBuy", Hue::Green, {"", Icon::GoldBar}, {{0, -204}, {300, 88}});
    buy.onClick.Connect(popup, &PopupBuyMiner::OnBtnBuyPressed);
    popup.txtCost = NameLabel(buy, "txtCost");
    AddCurrencyChoice(popup, *popup.txtCost);
    popup.txtListPrice = AddListPrice(buy.Object(), "txtListPrice", {{-140, 30}, {110, 44}});
    // DiscountRate is the share still to be paid, not the share taken off: 0.75 gives "-25%". The
    // format rounds to whole percents.
    AddSticker(buy.Object(), fmt::format("-{:.0f}%", (1 - Rewards::DiscountRate) * 100));

    AddButton(panel, "btnDismiss", Hue::Gray, {MulTextCode::dismiss}, {{0, -286}, {200, 62}})
        .onClick.Connect(popup, &PopupBuyMiner::Hide);
}

} // namespace

Prefab ShopPopup() {
    return PopupTemplate(BuildShop);
}

Prefab BuyMinerPopup() {
    return PopupTemplate(BuildBuyMiner);
}

} // namespace content

/*
 * Fills in the market's price tags and payment buttons, and passes button presses on to
 * `SceneMarket`.
 */
#include "Game/UI/Scenes/MarketWidgets.h"

#include "Game/UI/Scenes/SceneMarket.h"

namespace Game {

void MarketItem::SetPrice(int price) const {
    // A price of 0 or less leaves the text empty and shows the video icon instead.
    txtPrice->SetText(price > 0 ? fmt::format("${}", price) : "");
    iconVideo->SetActive(price <= 0);
}

void BuyBoosterButtonsGroup::Allow(const Button& button, bool can) const {
    // The group is shown but never hidden here, as the other way to pay may still be allowed.
    if (can)
        SetVisible(true);
    button.Object().SetActive(can);
}

void MarketUICommand::OnCreate() {
    btnNext->onClick.Connect(*sceneMarket, &SceneMarket::OnBtnNextLevelPressed);
    btnShopGold->onClick.Connect(*sceneMarket, &SceneMarket::OnBtnShopPressed);
    btnOffer->onClick.Connect(*sceneMarket, &SceneMarket::OnBtnOfferPressed);
    // A copy of the reference for the lambdas, which then don't depend on this component.
    const Ref<SceneMarket> scene = sceneMarket;
    buyBoosterButtonsGroup->AddBuyUseGoldListener([scene] { scene->BuyBooster(MarketBuyType::Gold); });
    buyBoosterButtonsGroup->AddBuyUseAdListener([scene] { scene->BuyBooster(MarketBuyType::Ads); });
}

} // namespace Game

#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Prelude.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace Game {

/// A booster on the market's shelves. Its object is a button.
class MarketItem : public Component {
public:
    Ref<RectTransform> rectTransform;
    MarketBoosterTag boosterTag = MarketBoosterTag::Unknown;
    Ref<Label> txtPrice;
    /// In place of a price of 0.
    Ref<GameObject> iconVideo;
    Ref<GameObject> highlight;

    void AddListener(Action action) const { Object().Get<Button>()->onClick.Connect(std::move(action)); }
    void SetVisible(bool visible) const { Object().SetActive(visible); }
    bool IsVisible() const { return Object().IsActive(); }
    void SetPrice(int price) const;
    void SetSelected(bool selected) const { highlight->SetActive(selected); }
};

/// The two ways to pay for the selected booster.
class BuyBoosterButtonsGroup : public Component {
public:
    Ref<Button> btnBuyUseGold;
    Ref<Button> btnBuyUseAd;

    void SetVisible(bool visible) const { Object().SetActive(visible); }
    /// Allowing either shows the group too.
    void SetCanBuyUseAds(bool can) const { Allow(*btnBuyUseAd, can); }
    void SetCanBuyUseGold(bool can) const { Allow(*btnBuyUseGold, can); }
    void AddBuyUseGoldListener(Action action) const { btnBuyUseGold->onClick.Connect(std::move(action)); }
    void AddBuyUseAdListener(Action action) const { btnBuyUseAd->onClick.Connect(std::move(action)); }

private:
    void Allow(const Button& button, bool can) const;
};

class SceneMarket;

/// Binds the market's buttons to its controller, when it is created.
class MarketUICommand : public Component {
public:
    Ref<SceneMarket> sceneMarket;
    Ref<Button> btnNext;
    Ref<Button> btnShopGold;
    Ref<Button> btnOffer;
    Ref<BuyBoosterButtonsGroup> buyBoosterButtonsGroup;

protected:
    void OnCreate() override;
};

} // namespace Game

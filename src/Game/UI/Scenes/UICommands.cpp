/*
 * Connects button clicks to the member functions of the scene controllers. All of it happens in
 * `OnCreate`, and from then on a click goes straight to the controller with no further part played
 * by these components. The controller and button references must be set before that, since they
 * are dereferenced without a test.
 */
#include "Game/UI/Scenes/UICommands.h"

#include "Game/UI/Scenes/SceneGamePlay.h"
#include "Game/UI/Scenes/SceneLoading.h"
#include "Game/UI/Scenes/SceneMenu.h"

namespace Game {

void GameUICommand::OnCreate() {
    // Takes a list because one action may have several buttons, each of which gets the same
    // handler. An empty list simply binds nothing.
    const auto bind = [this](const std::vector<Ref<Button>>& buttons, void (SceneGamePlay::*handler)()) {
        for (const Ref<Button>& button : buttons)
            button->onClick.Connect(*sceneGamePlay, handler);
    };
    bind(btnThrowDynamites, &SceneGamePlay::OnBtnThrowDynamite);
    bind(btnPause, &SceneGamePlay::OnBtnPausePressed);
    bind(btnMoreTime, &SceneGamePlay::OnBtnAddTimePressed);
    bind(btnThrowRope, &SceneGamePlay::OnBtnThrowRopePressed);
}

void LoadingUICommand::OnCreate() {
    btnReward->onClick.Connect(*sceneLoading, &SceneLoading::OnBtnClaimRewardPressed);
    btnAdReward->onClick.Connect(*sceneLoading, &SceneLoading::OnBtnVideoRewardedPressed);
}

void MenuUICommand::OnCreate() {
    // The play button leads to the handler named Arcade, which also decides whether the market
    // comes first.
    btnPlay->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnArcadePressed);
    btnCharacter->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnCharacterPressed);
    btnHourlyGift->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnHourlyGiftPressed);
    btnLuckyWheel->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnLuckyWheelPressed);
    btnOffer->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnOfferPressed);
    btnSettings->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnSettingPressed);
    btnShopGold->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnShopGoldPressed);
    btnShopRuby->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnShopRubyPressed);
    btnVipCard->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnVipCardPressed);
    // These handlers do their own locking, so the clicks are connected directly, with no guard
    // here.
    btnWatchAdTakeGold->onClick.Connect(*sceneMenu, &SceneMenu::OnBtnWatchAdsTakeGoldPressed);
}

} // namespace Game

/*
 * Declares the menu's widgets, the handlers that its buttons are bound to, and the private steps
 * behind them. Handlers that open something go through `TryLock`, and `UnlockAfter` ties the
 * release to the popup's hiding. `UpdateUI`, `UpdateCharacter` and `UpdateNotifyIcons` each redraw
 * from the saved data, so they can be called again at any time after `OnCreate`.
 */
#pragma once

#include "Game/Configs/MulTextCode.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/GamePlay/MinerRenderer.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IGamePlayMarket.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerLanguages.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Times/IManagerDailyReward.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Effects/EffectUIDash.h"
#include "Game/UI/UiBase.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace Game {

// Declared here so that this header needs none of the popup headers; the source file includes
// them.
class IPopup;
enum class ShopTabType;

/// The main menu. While something that it began is under way, its buttons do nothing.
class SceneMenu : public UiBase {
public:
    Ref<Button> btnLuckyWheel;
    Ref<Button> btnCharacter;
    Ref<Button> btnOffer;
    Ref<Label> txtRuby;
    Ref<Label> txtGold;
    Ref<Label> txtOfferDuration;
    Ref<Label> txtGoldMember;
    Ref<Label> txtHighestMoney;
    Ref<GameObject> notifyHourlyGift;
    Ref<GameObject> notifyLuckyWheel;
    Ref<MinerRenderer> minerRenderer;
    // These two replace the pictures of buttons whose feature the player's highest level hasn't
    // reached.
    Sprite spriteBtnGray;
    Sprite spriteBtnLuckyWheelGray;
    Ref<EffectUIDash> effectUIDash;
    /// At least one entry.
    AnimMinerConfig animMinerConfig;

    // Goes on with the game or to the market, and keeps the lock for the rest of the menu's life.
    void OnBtnArcadePressed();
    void OnBtnCharacterPressed();
    void OnBtnHourlyGiftPressed();
    void OnBtnLuckyWheelPressed();
    void OnBtnOfferPressed();
    void OnBtnSettingPressed();
    void OnBtnShopGoldPressed();
    void OnBtnShopRubyPressed();
    void OnBtnVipCardPressed();
    void OnBtnWatchAdsTakeGoldPressed();

    void UpdateUI();
    void UpdateCharacter();
    void UpdateNotifyIcons();
    // Fades the dash out, then shows the shop on the given tab. Does nothing while the menu is
    // locked.
    void ShowShop(ShopTabType tab);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ChangeCharacterAnim();
    void UpdateOfferDuration();
    void OpenHourlyReward();
    // Not const: asking may start a new gift cycle.
    bool IsGiftReady();
    bool HasReached(int level) const;
    void Refuse(MulTextCode warning, int level);

    /// False if it was locked already.
    bool TryLock();
    /// Unlocks when `popup` hides.
    IPopup& UnlockAfter(IPopup& popup);
    // Defined in the source file, so it can be instantiated only there.
    template <class T>
    void Open();
    Routine OpenLuckyWheel();
    Routine TakeGoldByVideo();

    Inject<IDatabaseManager> _database;
    Inject<IManagerDailyReward> _dailyReward;
    Inject<IPurchaseManager> _purchaseManager;
    Inject<IManagerLanguages> _managerLanguages;
    Inject<IManagerAd> _managerAd;
    Inject<IGeneralEvents> _managerEvents;
    Inject<IManagerSound> _managerSound;
    Inject<IGamePlayManager> _gamePlayManager;
    Inject<IGamePlayMarket> _market;
    Inject<IInventory> _inventory;
    // Taken by `TryLock`. Any new path that takes it must also give it back, or the buttons stay
    // dead.
    bool _lockUI = false;
    std::vector<AnimConfig> _listAnim;
    // Index of the entry to play next, kept below the size of `_listAnim` by a modulo.
    std::size_t _animCounter = 0;
};

} // namespace Game

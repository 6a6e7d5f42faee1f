/*
 * Runs the main menu: shows the player's balances and badges, plays the miner's animations in a
 * loop, and turns button presses into popups, videos or a change of scene. The presses share one
 * lock, `_lockUI`. `TryLock` takes it, and it is given back when the opened popup hides or when
 * the gold video's routine ends. Data changes arrive as `UpdateUI` and `SelectCharacter` events,
 * while named timers drive the animation, the offer countdown and the hourly gift.
 */
#include "Game/UI/Scenes/SceneMenu.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/Helper/Countdown.h"
#include "Game/Helper/SceneHelper.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupConfirm.h"
#include "Game/UI/Popups/PopupHourlyGift.h"
#include "Game/UI/Popups/PopupLuckyWheel.h"
#include "Game/UI/Popups/PopupOffer.h"
#include "Game/UI/Popups/PopupQuickNotify.h"
#include "Game/UI/Popups/PopupShop.h"
#include "Game/UI/Popups/PopupVipCard.h"
#include "Game/UI/Popups/SettingsPopups.h"

namespace Game {

// Injection comes first, because the next statement already uses `_managerEvents`. Each listener
// added here has its counterpart in `OnDestroy`, and the two lists must stay in step.
void SceneMenu::OnCreate() {
    ResolveInjection(*this);
    _managerEvents->AddListener(EventId::UpdateUI, *this, &SceneMenu::UpdateUI)
        .AddListener(EventId::SelectCharacter, *this, &SceneMenu::UpdateCharacter);
    // `OnStart` plays the first animation from this list, so it has to be filled before then.
    _listAnim = animMinerConfig.GetListData();
}

void SceneMenu::OnStart() {
    _managerSound->PlayMusic(AudioFileName::MenuBg);
    UpdateUI();
    // The miner is spawned before `ChangeCharacterAnim`, which plays its animation on
    // `minerRenderer->miner`.
    UpdateCharacter();
    ChangeCharacterAnim();
    // The first tick comes without delay, then one each second until `UpdateOfferDuration` cancels
    // it by this same name.
    InvokeRepeating("UpdateOfferDuration", [this] { UpdateOfferDuration(); }, 0, 1);
    Invoke("OpenHourlyReward", [this] { OpenHourlyReward(); }, 1);
}

void SceneMenu::OnDestroy() {
    _managerEvents->RemoveListener(EventId::UpdateUI, *this, &SceneMenu::UpdateUI)
        .RemoveListener(EventId::SelectCharacter, *this, &SceneMenu::UpdateCharacter);
}

void SceneMenu::UpdateUI() {
    const PersistentGameData& data = _database->Data();
    txtGold->SetText(std::to_string(data.gold));
    txtRuby->SetText(std::to_string(data.ruby));
    txtHighestMoney->SetText(fmt::format("<color=orange>High score: </color> ${0}", data.highestScore));
    // Only the picture changes for a locked feature. The press still reaches its handler, which
    // checks the level again and answers with a warning.
    if (!HasReached(Features::MinLvToUnlockMiner))
        btnCharacter->Object().Get<Image>()->sprite = spriteBtnGray;
    if (!HasReached(Features::MinLvToUnlockLuckyWheel))
        btnLuckyWheel->Object().Get<Image>()->sprite = spriteBtnLuckyWheelGray;
    btnOffer->Object().SetActive(false);
    txtGoldMember->Object().SetActive(true);
    UpdateNotifyIcons();
}

void SceneMenu::UpdateNotifyIcons() {
    // This check can start a new gift cycle, so refreshing the badges is more than a read.
    notifyHourlyGift->SetActive(IsGiftReady());
    // Both conditions count: a player with 3 tickets who is below the wheel's level sees no badge.
    notifyLuckyWheel->SetActive(_database->Data().spinTicket > 0 &&
                                HasReached(Features::MinLvToUnlockLuckyWheel));
}

void SceneMenu::UpdateCharacter() {
    minerRenderer->SpawnMiner(_database->Data().selectingMiner);
}

// Plays one entry and schedules itself again after that entry's time. With three entries the
// counter runs 0, 1, 2, 0. An empty list would make `at` throw.
void SceneMenu::ChangeCharacterAnim() {
    const AnimConfig& entry = _listAnim.at(_animCounter);
    minerRenderer->miner->SetAnimation(entry.animName, entry.looping);
    _animCounter = (_animCounter + 1) % _listAnim.size();
    Invoke("ChangeCharacterAnim", [this] { ChangeCharacterAnim(); }, entry.time);
}

void SceneMenu::UpdateOfferDuration() {
    const TimeSpan left = _purchaseManager->GetOfferTimeRemaining(IapIds::OfferPack1);
    if (IsCountingDown(left)) {
        txtOfferDuration->SetText(FormatCountdown(left));
        return;
    }
    // Once the time is up there is nothing left to count, so the button goes and the timer ends
    // itself.
    btnOffer->Object().SetActive(false);
    CancelInvoke("UpdateOfferDuration");
}

// Runs one second after the start. By then another scene may be current or a popup may be open,
// and the gift must not appear over either.
void SceneMenu::OpenHourlyReward() {
    if (SceneHelper::GetCurrentSceneName() != Names::SceneMenu || Popup::GetStackCount() > 0)
        return;
    if (_dailyReward->CanAutoShowHourlyGift() && IsGiftReady()) {
        // Noted before the popup opens, which then takes the same path as a press on the gift
        // button.
        _dailyReward->HourlyGiftShowed();
        OnBtnHourlyGiftPressed();
    }
}

bool SceneMenu::IsGiftReady() {
    // Only asking for the index starts a new cycle after one has expired.
    _dailyReward->GetHourlyGiftIndex();
    return _dailyReward->GetHourlyGift().amount >= 1;
}

bool SceneMenu::HasReached(int level) const {
    return _database->Data().highestLevel >= level;
}

// While the menu is locked even the warning is held back, so that it can't appear over what is
// under way.
void SceneMenu::Refuse(MulTextCode warning, int level) {
    if (!_lockUI)
        PopupQuickNotify::ShowUnlockLevel(warning, level, *_managerLanguages);
}

// `std::exchange` sets the lock and hands back its old value. The first call finds false and
// returns true; a second call before the unlock finds true and returns false.
bool SceneMenu::TryLock() {
    return !std::exchange(_lockUI, true);
}

IPopup& SceneMenu::UnlockAfter(IPopup& popup) {
    // The popup may outlive the menu, so the callback holds a `Ref` and tests it instead of
    // capturing `this`. The badges are refreshed because the popup may have used up a gift or a
    // ticket.
    return popup.OnHide([menu = Ref(*this)] {
        if (!menu)
            return;
        menu->_lockUI = false;
        menu->UpdateNotifyIcons();
    });
}

// The lock is taken before the popup is created, so a quick double press yields one popup.
template <class T>
void SceneMenu::Open() {
    if (TryLock())
        UnlockAfter(Popup::Create<T>()).Show();
}

void SceneMenu::OnBtnArcadePressed() {
    // The lock is never lifted: no second start, and no popup, may follow the menu into the next scene.
    if (!TryLock())
        return;
    // With `levelIndex` 1 the game goes straight on. With 2 the market comes first, unless its
    // boosters are all bought.
    if (_database->LevelData().levelIndex < 2 || _market->IsBuyAllBoostersInMarket())
        _gamePlayManager->ContinueGame().Forget();
    else
        SceneHelper::LoadScene(Names::SceneMarket);
}

void SceneMenu::OnBtnCharacterPressed() {
    if (HasReached(Features::MinLvToUnlockMiner))
        ShowShop(ShopTabType::Miner);
    else
        Refuse(MulTextCode::warning_miners, Features::MinLvToUnlockMiner);
}

void SceneMenu::OnBtnLuckyWheelPressed() {
    // The level is tested before the lock is taken. A refusal opens nothing that could later lift
    // the lock.
    if (!HasReached(Features::MinLvToUnlockLuckyWheel))
        Refuse(MulTextCode::warning_prize_wheel, Features::MinLvToUnlockLuckyWheel);
    else if (TryLock())
        StartRoutine(OpenLuckyWheel());
}

// The lock taken by the button is held through the ad and then passes to the popup, whose hiding
// lifts it.
Routine SceneMenu::OpenLuckyWheel() {
    co_await _managerAd->ShowInterstitial();
    UnlockAfter(Popup::Create<PopupLuckyWheel>()).Show();
}

void SceneMenu::OnBtnHourlyGiftPressed() {
    Open<PopupHourlyGift>();
}

void SceneMenu::OnBtnOfferPressed() {
    Open<PopupOffer>();
}

void SceneMenu::OnBtnSettingPressed() {
    Open<PopupSettings>();
}

void SceneMenu::OnBtnVipCardPressed() {
    Open<PopupVipCard>();
}

void SceneMenu::OnBtnShopGoldPressed() {
    ShowShop(ShopTabType::Gold);
}

void SceneMenu::OnBtnShopRubyPressed() {
    ShowShop(ShopTabType::Ruby);
}

void SceneMenu::ShowShop(ShopTabType tab) {
    if (!TryLock())
        return;
    const Ref<PopupShop> shop = Popup::Create<PopupShop>();
    // The dash is captured on its own `Ref`, so this callback needs no menu and does nothing if
    // the dash has gone.
    UnlockAfter(*shop).OnHide([dash = effectUIDash] {
        if (dash)
            dash->FadeIn();
    });
    // The shop appears only when the dash has faded out. The lock is already held, so presses
    // during the fade do nothing.
    effectUIDash->FadeOut().OnComplete([shop, tab] { shop->ShowShop(tab); });
}

void SceneMenu::OnBtnWatchAdsTakeGoldPressed() {
    if (TryLock())
        StartRoutine(TakeGoldByVideo());
}

Routine SceneMenu::TakeGoldByVideo() {
    // Lifts the lock however the routine ends, whether or not the video was paid for.
    const ScopeExit unlock([this] { _lockUI = false; });
    // The callback captures the services and not the menu, so the gold, the sound and the popup
    // don't depend on the menu's state.
    co_await _managerAd->PayForVideo([&inventory = *_inventory, &sound = *_managerSound] {
        inventory.AddToken(InventoryToken::Gold, GameConfigs::AdRewardGold);
        sound.PlaySfx(AudioFileName::Score2);
        Popup::Create<PopupConfirm>().ShowClaim(InventoryToken::Gold, GameConfigs::AdRewardGold);
    });
}

} // namespace Game

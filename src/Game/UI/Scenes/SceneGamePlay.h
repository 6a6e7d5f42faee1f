/*
 * Holds the scene objects, services and handles behind the level's display. The services are
 * filled in by `ResolveInjection` at creation, before any subscription is made. Two flags steer
 * the class: `_lockUI` gates the button handlers, and `_isPauseGame` decides what `UpdateTime` may
 * draw.
 */
#pragma once

#include "Game/GamePlay/Character.h"
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Manager/Ads/IManagerAd.h"
#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/MobileNotifications/INotificationManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/UI/Effects/Badges.h"
#include "Game/UI/Effects/CircleTransition.h"
#include "Game/UI/Effects/TextEffects.h"
#include "Game/UI/UiBase.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Controls.h"

namespace Game {

// Declared and not included, as this header just keeps a `Ref` to it.
class PopupContinue;

/// The display over a level in play: money, goal, time and dynamite, and the player's buttons.
class SceneGamePlay : public UiBase {
public:
    /// A boolean of `animatorTimeBg`, false in the last seconds.
    static constexpr const char* ShowAnim = "show";
    /// A trigger of `animatorTxtCurrentGold`.
    static constexpr const char* ScaleAnim = "scale";

    Ref<Label> txtTargetGold;
    Ref<Label> txtCurrentGold;
    Ref<Label> txtLevel;
    Ref<Label> txtTime;
    Ref<Image> background;
    Ref<CircleTransition> circleTransition;
    Ref<Character> character;
    // The "+amount" badge, which stays until its count begins.
    Ref<UIAnimTookItem> animTookItem;
    Ref<UIAnimTookDynamite> animTookDynamite;
    Ref<UIAnimTookStrength> animStrong;
    Ref<Animator> animatorTimeBg;
    Ref<Animator> animatorTxtCurrentGold;
    // Played for gains of at least `Effects::MinMoneyToPlayEffect`.
    Ref<ParticleGraphic> highScoreParticle;
    // Appears on `PickUpItem` while dynamite is left, and goes when the pull comes up empty, money
    // is collected or the icons are redrawn.
    Ref<Button> btnThrowDynamite;
    /// Drives `txtCurrentGold`.
    Ref<NumberCounting> numberCounting;
    /// One icon for each stick that the player can hold.
    std::vector<Ref<GameObject>> dynamites;

    // This and the three handlers below do nothing while `_lockUI` is set.
    void OnBtnThrowRopePressed();
    void OnBtnThrowDynamite();
    void OnBtnPausePressed();
    void OnBtnAddTimePressed();

    void UpdateUI();
    void UpdateTime();
    // Also clears the dynamite badge, so `OnGameEvent` delays it after a pick-up.
    void UpdateDynamite();
    void UpdateTexts();
    void UpdateBackground();
    void HideAnimStrong() { animStrong->SetActive(false); }
    // Undoes the `pauseTime` that `AddTime` sets.
    void ResumeTime() { _database->LevelData().pauseTime = false; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnNotify(Notify notify);
    void OnGameEvent(CharacterState state);
    void OnMoneyCollected(MoneyCollectedInfo info);
    Routine ConfigUpdateCurrentGold(int from, int added, float delay);
    void Reveal();
    void EndPause();
    Routine AddTimeByVideo();
    void AddTime();
    void OfferToContinue();

    Inject<IGamePlayManager> _gamePlayManager;
    Inject<IDatabaseManager> _database;
    Inject<IDataHelper> _dataHelper;
    Inject<IGeneralEvents> _mgEvent;
    Inject<IManagerAd> _managerAd;
    Inject<IManagerSound> _managerSound;
    Inject<IManagerPrefab> _managerPrefab;
    Inject<INotificationManager> _notificationManager;
    // Ties the observer callbacks to this object's life; disposed of in `OnDestroy`.
    ObserverHandle _handle;
    // The waiting count of the latest item, kept so that the next item can stop it.
    RoutineHandle _moneyCollectedCoroutine;
    Ref<PopupContinue> _continuePopup;
    /// Until the reveal ends, under the pause popup, and while a video plays.
    bool _lockUI = true;
    // Set for the pause popup alone. A video locks the buttons but leaves this false, so the clock
    // can still be redrawn.
    bool _isPauseGame = false;
};

} // namespace Game

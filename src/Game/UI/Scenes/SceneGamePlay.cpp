/*
 * Draws the state of the running level and turns button presses into calls on the level. Changes
 * arrive by two routes: general events that ask for a redraw, and observer callbacks from the
 * gameplay manager for notices, character states and collected money. Input stays locked until the
 * circle has opened. The pause popup and the reward video both lock it again and pause the level,
 * and each undoes both when it ends.
 */
#include "Game/UI/Scenes/SceneGamePlay.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Notification.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupContinue.h"
#include "Game/UI/Popups/PopupPause.h"
#include "engine/animation/Tween.h"

namespace Game {
namespace {

// Used both to take the pick-up badges away and to delay the gold count, so the count starts as
// its badge goes.
constexpr float BadgeSeconds = 1;
/// The clock is redrawn once a second, so its alarm begins a second ahead of the sound.
constexpr float AlarmTime = GameConfigs::LvWarningTime + 1;

/// The cheat panel's endless time is more than an integer holds.
std::string WholeSeconds(double time) {
    // The limit is applied before the cast, because converting a double beyond the range of int is
    // undefined. The fraction is cut off: 59.9 gives "59".
    return std::to_string(static_cast<int>(std::min<double>(time, std::numeric_limits<int>::max())));
}

void ScheduleReturnReminders(INotificationManager& notifications) {
    using namespace Notification;
    // In seconds, 86400; the longest delay below, seven days, is 604800.
    constexpr int Day = 24 * 60 * 60;
    notifications.AddNotifyFromNow(Notify2DaysModuleId, Notify2DaysId, Notify2DaysTitle, Notify2DaysMessage,
                                   2 * Day, 0);
    notifications.AddNotifyFromNow(Notify5DaysModuleId, Notify5DaysId, Notify5DaysTitle, Notify5DaysMessage,
                                   5 * Day, 0);
    notifications.AddNotifyFromNow(Notify7DaysModuleId, Notify7DaysId, Notify7DaysTitle, Notify7DaysMessage,
                                   7 * Day, 0);
    notifications.AddNotifyExactly(NotifyNewDayModuleId, NotifyNewDayId, NotifyNewDayTitle,
                                   NotifyNewDayMessage, 9, 15, 1);
    notifications.AddNotifyExactly(NotifyEndDayModuleId, NotifyEndDayId, NotifyEndDayTitle,
                                   NotifyEndDayMessage, 20, 15, 1);
}

} // namespace

// Injection has to come first, as the subscriptions below already use the services.
void SceneGamePlay::OnCreate() {
    ResolveInjection(*this);
    _mgEvent->AddListener(EventId::UIUpdateTime, *this, &SceneGamePlay::UpdateTime);
    _mgEvent->AddListener(EventId::UpdateUI, *this, &SceneGamePlay::UpdateUI);
    // The bound callbacks hold a plain `this`, so `OnDestroy` must dispose of the handle before
    // the component goes.
    _handle.AddObserver(*_gamePlayManager,
                        {.OnNotify = std::bind_front(&SceneGamePlay::OnNotify, this),
                         .OnCharacterStateChanged = std::bind_front(&SceneGamePlay::OnGameEvent, this),
                         .OnMoneyCollected = std::bind_front(&SceneGamePlay::OnMoneyCollected, this)});
}

void SceneGamePlay::OnStart() {
    // Covers the level while the first values are filled in; `Reveal` opens the circle once the
    // game is initialized.
    circleTransition->SetVisible(true);
    UpdateBackground();
    UpdateUI();
    UpdateTexts();
    _managerSound->PlayMusic(AudioFileName::LevelBg);
}

void SceneGamePlay::OnApplicationPause(bool paused) {
    // Runs on leaving the app, not on coming back, so the delays count from the moment the player
    // left.
    if (paused)
        ScheduleReturnReminders(*_notificationManager);
}

void SceneGamePlay::OnDestroy() {
    _mgEvent->RemoveListener(EventId::UIUpdateTime, *this, &SceneGamePlay::UpdateTime);
    _mgEvent->RemoveListener(EventId::UpdateUI, *this, &SceneGamePlay::UpdateUI);
    _handle.Dispose();
}

void SceneGamePlay::OnBtnThrowRopePressed() {
    if (!_lockUI)
        _gamePlayManager->Control()->ThrowRope();
}

void SceneGamePlay::OnBtnThrowDynamite() {
    if (_lockUI)
        return;
    _gamePlayManager->Control()->ThrowDynamite();
    // Redrawn after the throw, so that the icons follow the count it leaves.
    UpdateDynamite();
}

void SceneGamePlay::OnBtnPausePressed() {
    if (_lockUI)
        return;
    // `_lockUI` stops the buttons, and `_isPauseGame` keeps `UpdateTime` from rewriting the clock
    // while the popup is open.
    _lockUI = _isPauseGame = true;
    // The lambdas for leaving and skipping capture the level and not `this`, so they don't need
    // the scene to be alive.
    IGamePlayManager& level = *_gamePlayManager;
    level.Pause();
    Popup::Create<PopupPause>()
        .Init(
            _dataHelper->IsEnoughMoneyToCompleteLevel(), [&level] { level.ExitGame(); },
            [&level] { level.SkipLevel(SkipLevelType::Gold); })
        .OnHideComplete([self = Ref(*this)] {
            // Leaving or skipping the level may remove the scene before the popup has finished
            // hiding; then there is nothing to resume.
            if (self)
                self->EndPause();
        })
        .Show();
}

void SceneGamePlay::OnBtnAddTimePressed() {
    if (!_lockUI)
        StartRoutine(AddTimeByVideo());
}

void SceneGamePlay::UpdateUI() {
    UpdateTime();
    UpdateDynamite();
}

void SceneGamePlay::UpdateTime() {
    const float time = _database->LevelData().time;
    if (!_isPauseGame)
        txtTime->SetText(WholeSeconds(time));
    // False just for times above 0 and up to `AlarmTime`, that limit included, and never during a
    // pause.
    animatorTimeBg->SetBool(ShowAnim, _isPauseGame || time <= 0 || time > AlarmTime);
}

void SceneGamePlay::UpdateDynamite() {
    animTookDynamite->SetActive(false);
    // With 2 sticks, the icons at slots 0 and 1 are on and the rest off. A count beyond the number
    // of icons shows no more than all of them.
    for (int slot = 0; const Ref<GameObject>& icon : dynamites)
        icon->SetActive(slot++ < _database->Data().dynamite);
    // Each redraw hides the throw button; `OnGameEvent` is what brings it back.
    btnThrowDynamite->Object().SetActive(false);
}

void SceneGamePlay::UpdateTexts() {
    const LevelPlayData& run = _database->LevelData();
    txtLevel->SetText(fmt::format("Level <color=red>{0}</color>", run.levelIndex));
    txtTargetGold->SetText(std::to_string(_dataHelper->GetCurrentLevelGoal()));
    // Sets the starting amount. Later gains are counted up by `numberCounting`.
    txtCurrentGold->SetText(std::to_string(run.TotalMoney()));
}

void SceneGamePlay::UpdateBackground() {
    background->sprite = _managerPrefab->GetBackground(_database->LevelData().mapIndex);
}

void SceneGamePlay::OnNotify(Notify notify) {
    if (notify == Notify::GameInitialized)
        Reveal();
    else if (notify == Notify::TimeUpdated)
        UpdateTime();
    else if (notify == Notify::TimeOut)
        OfferToContinue();
}

void SceneGamePlay::OnGameEvent(CharacterState state) {
    if (state == CharacterState::PickUpItem) {
        // There must be something on the rope to blow up and a stick to do it with.
        btnThrowDynamite->Object().SetActive(_database->Data().dynamite > 0);
    } else if (state == CharacterState::PullNothing) {
        btnThrowDynamite->Object().SetActive(false); // the load may have blown up by itself
    } else if (state == CharacterState::TookStrongBooster) {
        animStrong->SetActive(true);
        Invoke("HideAnimStrong", [this] { HideAnimStrong(); }, BadgeSeconds);
    } else if (state == CharacterState::TookDynamite) {
        animTookDynamite->SetActive(true);
        // `UpdateDynamite` first turns the badge off and then redraws the icons, so the new stick
        // appears as the badge goes.
        Invoke("UpdateDynamite", [this] { UpdateDynamite(); }, BadgeSeconds);
    }
}

void SceneGamePlay::OnMoneyCollected(MoneyCollectedInfo info) {
    // An item worth 0 gets no badge and no count, but still ends the pull and hides the throw
    // button below.
    if (info.addedValue >= 1) {
        animTookItem->SetTextAndActive(fmt::format("+{0}", info.addedValue));
        // A second item within the delay replaces the first one's count. No money is lost from the
        // display, as each count has absolute ends: after 100 + 50 comes 150 + 20, which ends at
        // 170.
        _moneyCollectedCoroutine.Stop();
        _moneyCollectedCoroutine =
            StartRoutine(ConfigUpdateCurrentGold(info.prevValue, info.addedValue, BadgeSeconds));
    }
    btnThrowDynamite->Object().SetActive(false);
}

Routine SceneGamePlay::ConfigUpdateCurrentGold(int from, int added, float delay) {
    co_await Delay(delay);
    _managerSound->PlaySfx(AudioFileName::Score2);
    animTookItem->SetActive(false);
    animatorTxtCurrentGold->SetTrigger(ScaleAnim);
    if (added >= Effects::MinMoneyToPlayEffect)
        highScoreParticle->effect.Play();
    numberCounting->Counting(from, from + added);
}

void SceneGamePlay::Reveal() {
    // Buttons and level start together, and not before the circle is fully open.
    circleTransition->StartReveal([this] {
        _lockUI = false;
        _gamePlayManager->Resume();
    });
    character->PlayAnim(CharacterState::TookStrongBooster);
}

void SceneGamePlay::EndPause() {
    UpdateTime();
    _lockUI = false;
    _gamePlayManager->Resume();
    _isPauseGame = false;
}

Routine SceneGamePlay::AddTimeByVideo() {
    _lockUI = true;
    _gamePlayManager->Pause();
    bool watched = false;
    // A failed video is reported and counts as not watched. If the exception left the routine, the
    // level would stay paused and the buttons locked.
    try {
        watched = co_await _managerAd->ShowVideoReward();
    } catch (...) {
        ReportException(std::current_exception());
    }
    if (watched)
        AddTime();
    _gamePlayManager->Resume();
    _lockUI = false;
}

void SceneGamePlay::AddTime() {
    LevelPlayData& run = _database->LevelData();
    // Held for 1.3 seconds by the delayed `ResumeTime`, a little longer than the 1 second in which
    // the clock rolls up.
    run.pauseTime = true;
    // Must be read before `AddMoreTime`, since `run` refers to the live data. If 60 seconds are
    // added to 12.7, the clock rolls from 12 to 72.
    const float before = std::trunc(run.time);
    _managerSound->StopSfx(AudioFileName::Last10S);
    _gamePlayManager->Control()->AddMoreTime();

    Tweens::Value(*this, before, std::floor(run.time), 1, [this](float seconds) {
        txtTime->SetText(WholeSeconds(std::round(seconds)));
    }).SetEase(Ease::OutQuint);
    Invoke("ResumeTime", [this] { ResumeTime(); }, 1.3f);
}

void SceneGamePlay::OfferToContinue() {
    // A repeated time-out must not stack a second offer on the one already open.
    if (_continuePopup)
        return;
    IGamePlayManager& level = *_gamePlayManager;
    _continuePopup = Popup::Create<PopupContinue>();
    _continuePopup
        ->Init([&level] { level.SkipLevel(SkipLevelType::Ruby); },
               [&level] { level.SkipLevel(SkipLevelType::Ads); }, [&level] { level.Surrender(); })
        .Show();
}

} // namespace Game

#include "Game/GamePlay/DefaultGamePlayManager.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/DefaultGamePlayControl.h"
#include "Game/GamePlay/LevelControl.h"
#include "Game/GamePlay/Navigation.h"
#include "Game/Helper/MonoCallbacks.h"
#include "Game/Helper/Scheduler.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/IGenLevelManager.h"
#include "Game/Manager/IManagerSound.h"
#include "Game/Manager/IPopupManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/Scene.h"

namespace Game {

struct DefaultGamePlayManager::Level : Tracked {
    explicit Level(DefaultGamePlayManager& manager)
        : levelControl(manager, manager._managerPrefab, navigation, manager._database, manager._inventory,
                       manager._purchaseManager, gameData, manager._dataHelper, references),
          control(manager, scheduler, manager._database, gameData, references,
                  [&manager] { manager.OnNoMoreItem(); }) {}

    DefaultScheduler scheduler;
    DefaultGameState gameState;
    TransientGameData gameData;
    DefaultNavigation navigation;
    DefaultInGameReferences references;
    std::shared_ptr<IItemObserver> observer = std::make_shared<ItemObserver>();
    DefaultGamePlayLevelControl levelControl;
    DefaultGamePlayControl control;
    /// The map became empty during a pause.
    bool endsOnResume = false;
};

DefaultGamePlayManager::DefaultGamePlayManager(IDatabaseManager& database, IManagerSound& managerSound,
                                               IManagerPrefab& managerPrefab, IInventory& inventory,
                                               IPurchaseManager& purchaseManager, IGameAnalytics& analytics,
                                               IDataHelper& dataHelper, IGenLevelManager& genLevelManager)
    : _database(database), _managerSound(managerSound), _managerPrefab(managerPrefab), _inventory(inventory),
      _purchaseManager(purchaseManager), _analytics(analytics), _dataHelper(dataHelper),
      _genLevelManager(genLevelManager) {}

DefaultGamePlayManager::~DefaultGamePlayManager() = default;

int DefaultGamePlayManager::CurrentMapIndex() const {
    return _database.LevelData().mapIndex;
}

GameStateType DefaultGamePlayManager::CurrentGameState() const {
    return _level ? _level->gameState.CurrentState() : GameStateType::GameOver;
}

Ref<IGamePlayControl> DefaultGamePlayManager::Control() const {
    return _level ? &_level->control : nullptr;
}

Ref<IInGameReferences> DefaultGamePlayManager::References() const {
    return _level ? &_level->references : nullptr;
}

Ref<INavigation> DefaultGamePlayManager::Navigation() const {
    return _level ? &_level->navigation : nullptr;
}

TransientGameData* DefaultGamePlayManager::GameData() const {
    return _level ? &_level->gameData : nullptr;
}

bool DefaultGamePlayManager::Allows(bool (IGameState::*guard)() const) const {
    return _level && (_level->gameState.*guard)();
}

Task<> DefaultGamePlayManager::StartNewGame() {
    // Also the first level of the process: a tester's command starts it over any screen and its popups.
    Close(GameStateType::GameOver);
    _level = std::make_unique<Level>(*this);
    const Ref<Level> level = *_level;
    co_await level->navigation.GoToGameScene(_dataHelper.GetCurrentLevelGoal());
    if (!level)
        co_return; // a later start has taken over

    level->control.ClearTrackItem();
    level->observer->SpawnItemRegister([control = Control()](Ref<IItem> item) {
        if (control)
            control->KeepTrackItems(item);
    });
    level->levelControl.Prepare(level->observer);
    AttachToScene();
    DispatchTo(&GamePlayObserver::OnNotify, Notify::GameInitialized);
    _analytics.OnUserEnterGamePlay(_genLevelManager.GetDifficult());
}

void DefaultGamePlayManager::AttachToScene() {
    GameObject& object = Scenes::CreateObject("DefaultGamePlayManager");
    object.Add<MonoUpdater>().SetUpdater([this] { OnGameUpdate(); });
    object.Add<MonoInvoke>().LoopAction([this] { OnTimeUpdate(); }, 1);
    object.Add<MonoPause>().SetCallback([this](bool paused) { OnApplicationPause(paused); });
}

void DefaultGamePlayManager::OnGameUpdate() {
    // Not within `Resume` itself: the pause popup resumes the level just before it leaves or passes it.
    if (!IsPaused() && _level->endsOnResume)
        TimeOut();
    if (!IsPaused() && !_database.LevelData().pauseTime) {
        RunClock();
    } else if (_level->references.IsPlayingTicksSound()) {
        _level->references.SetIsPlayingTicksSound(false);
        _managerSound.StopSfx(AudioFileName::Last10S);
    }
}

void DefaultGamePlayManager::RunClock() {
    float& time = _database.LevelData().time;
    time -= Time::Delta();
    const bool warns = time <= GameConfigs::LvWarningTime;
    if (warns && !_level->references.IsPlayingTicksSound()) {
        // Time added in the last seconds leaves the sound running, and it would outlive the level.
        _managerSound.StopSfx(AudioFileName::Last10S);
        _managerSound.PlaySfx(AudioFileName::Last10S, false);
    }
    _level->references.SetIsPlayingTicksSound(warns);
    if (time <= 0) {
        _managerSound.StopSfx(AudioFileName::Last10S);
        TimeOut();
    }
}

void DefaultGamePlayManager::OnTimeUpdate() {
    DispatchTo(&GamePlayObserver::OnNotify, Notify::TimeUpdated);
}

void DefaultGamePlayManager::OnApplicationPause(bool paused) {
    if (paused)
        _level->levelControl.SaveLevel();
}

void DefaultGamePlayManager::OnNoMoreItem() {
    if (CurrentGameState() == GameStateType::Pausing)
        _level->endsOnResume = true;
    else
        TimeOut();
}

void DefaultGamePlayManager::TimeOut() {
    if (!Allows(&IGameState::CanProcessLevelEnd))
        return;
    Pause();
    _level->levelControl.SaveLevel();
    if (_dataHelper.IsEnoughMoneyToCompleteLevel())
        return SkipLevel(SkipLevelType::Gold);
    _level->gameState.SetState(GameStateType::WaitingToRevive);
    DispatchTo(&GamePlayObserver::OnNotify, Notify::TimeOut);
}

void DefaultGamePlayManager::SkipLevel(SkipLevelType type) {
    if (!Allows(&IGameState::CanToConsiderToSkipLevel) || !PayForPass(type))
        return;
    // The level may stay on screen under the offer of a borrowed miner, and must stand still there.
    Pause();
    Close(GameStateType::ProcessingNextLevel);
    _level->levelControl.LevelWin();
    _analytics.OnUserFinishGamePlay(type == SkipLevelType::Ruby  ? FinishLevelDetail::SkipByGem
                                    : type == SkipLevelType::Ads ? FinishLevelDetail::SkipByAds
                                                                 : FinishLevelDetail::Win);
}

bool DefaultGamePlayManager::PayForPass(SkipLevelType type) {
    if (type == SkipLevelType::Gold)
        return _dataHelper.IsEnoughMoneyToCompleteLevel();
    LevelPlayData& run = _database.LevelData();
    if (type == SkipLevelType::Ruby) {
        int& rubies = _database.Data().ruby;
        if (rubies < run.reviveRubyCost)
            return false;
        rubies -= run.reviveRubyCost;
    }
    run.collectedMoney = _dataHelper.GetCurrentLevelGoal() - run.baseMoney;
    run.reviveRubyCost = std::min(run.reviveRubyCost, LevelPlayData::MaxMoney / 2) * 2;
    return true;
}

void DefaultGamePlayManager::Surrender() {
    if (!Allows(&IGameState::CanProcessLevelEnd))
        return;
    Close(GameStateType::GameOver);
    _level->levelControl.LevelLose();
    _analytics.OnUserFinishGamePlay(FinishLevelDetail::Lose);
}

void DefaultGamePlayManager::ExitGame() {
    if (!Allows(&IGameState::CanExitGame))
        return;
    Close(GameStateType::GameOver);
    _level->navigation.GoToMenu().Forget();
    _analytics.OnUserFinishGamePlay(FinishLevelDetail::Quit);
}

void DefaultGamePlayManager::EndLevel() {
    Close(GameStateType::GameOver);
    if (_level)
        _level->levelControl.TakeBack();
    else
        DefaultGamePlayLevelControl::TakeBackBoosters(_database);
}

void DefaultGamePlayManager::Close(GameStateType state) {
    if (_level) {
        _level->gameState.SetState(state);
        _level->scheduler.Destroy();
    }
    _managerSound.StopSfx(AudioFileName::Last10S);
    // After the state, so that what they answer as they go finds the level ended.
    Resolve<IPopupManager>().DismissAll();
}

void DefaultGamePlayManager::Pause() {
    if (!Allows(&IGameState::CanPause))
        return;
    _level->gameState.SetState(GameStateType::Pausing);
    DispatchTo(&GamePlayObserver::OnGamePauseState, true);
}

void DefaultGamePlayManager::Resume() {
    if (!Allows(&IGameState::CanUnPause))
        return;
    _level->gameState.SetState(GameStateType::Playing);
    DispatchTo(&GamePlayObserver::OnGamePauseState, false);
}

} // namespace Game

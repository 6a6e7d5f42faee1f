/*
 * Wires the panel's controls to direct edits of the run and profile records. Level actions write
 * to the current run, wallet buttons write to the profile and then dispatch UpdateUI, and two
 * toggles act on the scene's debug ray and the bot. The level controls are hidden unless the game
 * scene is current. Binding comes first on start, and the pause last.
 */
#include "Game/UI/Cheats/PopupCheat.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Rope/Hook.h"
#include "Game/Helper/SceneHelper.h"
#include "Game/Manager/DefaultCheatManager.h"

namespace Game {
namespace {

constexpr int Fortune = 10000;
constexpr int LevelThatUnlocksAll = 6;

void SetDrawLine(bool on) {
    if (const Ref<Hook> hook = Scenes::FindComponent<Hook>(); hook && on)
        hook->Object().Add<DebugRay>();
    else if (const Ref<DebugRay> ray = Scenes::FindComponent<DebugRay>())
        ray->Remove();
}

} // namespace

void PopupCheat::OnStart() {
    BindLevelControls();
    BindWalletButtons();
    btnReachGoal->onClick.Connect(*this, &PopupCheat::ReachGoal);
    PauseUntilHidden();
}

void PopupCheat::BindLevelControls() {
    // The toggles get their state before the handlers are connected, so setting it here cannot run
    // SetDrawLine or SetAutoPlay.
    tggDrawLine->SetOn(static_cast<bool>(Scenes::FindComponent<DebugRay>()));
    tggAutoPlay->SetOn(false);
    tggDrawLine->onValueChanged.Connect(SetDrawLine);
    tggAutoPlay->onValueChanged.Connect(DefaultCheatManager::SetAutoPlay);
    btnTimeOut->onClick.Connect(*this, &PopupCheat::TimeOut);
    btnInfinityTime->onClick.Connect(*this, &PopupCheat::StopTime);
    btnNextLv->onClick.Connect(*this, &PopupCheat::NextLevel);
    btnAddStrength->onClick.Connect(*this, &PopupCheat::AddStrength);

    const bool overLevel = SceneHelper::GetCurrentSceneName() == Names::SceneGame;
    for (const Ref<Button>& control : std::initializer_list<Ref<Button>>{
             *tggDrawLine, *tggAutoPlay, btnTimeOut, btnInfinityTime, btnNextLv, btnAddStrength})
        control->Object().SetActive(overLevel);
}

void PopupCheat::BindWalletButtons() {
    // The record changes before UpdateUI goes out, so listeners that read it see the new value.
    // The amounts are set, not added.
    const auto bind = [this](const Ref<Button>& button, void (*change)(PersistentGameData&)) {
        button->onClick.Connect([this, change] {
            change(_database->Data());
            _events->Dispatch(EventId::UpdateUI);
        });
    };
    bind(btnAddGoldBar, [](PersistentGameData& profile) { profile.gold = Fortune; });
    bind(btnAddRuby, [](PersistentGameData& profile) { profile.ruby = Fortune; });
    bind(btnAddDynamite, [](PersistentGameData& profile) { profile.dynamite = GameConfigs::MaxDynamite; });
    bind(btnUnlockLuckyWheelAndSkins, [](PersistentGameData& profile) {
        // Raises the level but does not lower it: 2 becomes 6, while 9 stays 9.
        profile.highestLevel = std::max(profile.highestLevel, LevelThatUnlocksAll);
    });
}

// A level that stands still for another reason is not the panel's to resume.
void PopupCheat::PauseUntilHidden() {
    IGamePlayManager& level = *_gamePlayManager;
    if (level.IsPaused())
        return;
    level.Pause();
    // The control is captured at the pause and tested on hiding, so Resume is skipped if it is
    // empty by then.
    OnHide([&level, paused = level.Control()] {
        if (paused)
            level.Resume();
    });
}

void PopupCheat::TimeOut() {
    // A clock at one second or less is left as it is, and the panel then stays open.
    if (float& time = _database->LevelData().time; time > 1) {
        time = 1;
        Hide();
    }
}

void PopupCheat::StopTime() {
    // Taking a frame's fraction of a second from so large a float leaves it unchanged. TimeOut can
    // still cut it to 1.
    _database->LevelData().time = std::numeric_limits<float>::max();
}

void PopupCheat::NextLevel() {
    LevelPlayData& run = _database->LevelData();
    // Adds a whole goal on top of what was earned, but not past MostMoney. With a goal of 650 and
    // room for 200, it adds 200; with no room left, it adds nothing.
    const int room = DefaultCheatManager::MostMoney - run.TotalMoney();
    run.collectedMoney += std::clamp(room, 0, _dataHelper->GetCurrentLevelGoal());
    TimeOut();
}

void PopupCheat::ReachGoal() {
    LevelPlayData& run = _database->LevelData();
    // Adds just the shortfall: 400 earned towards 650 gains 250, and 700 gains nothing.
    run.collectedMoney += std::max(_dataHelper->GetCurrentLevelGoal() - run.TotalMoney(), 0);
}

void PopupCheat::AddStrength() {
    if (const Ref<IGamePlayControl> control = _gamePlayManager->Control())
        control->GotStrengthBooster();
}

} // namespace Game

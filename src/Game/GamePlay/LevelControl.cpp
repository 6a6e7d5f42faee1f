/*
 * Opens a level from the saved run, and settles the run when the level ends. Prepare resets the
 * level's figures, applies the boosters, notes the loans, settles the map and spawns a designed or
 * a generated level. LevelWin and LevelLose work out the reward, take loans and boosters back,
 * move the record on or clear it, and save before they navigate. The steps share the database's
 * run record and `_levelLoans`, which Prepare fills and TakeBack empties, so their order matters.
 */
#include "Game/GamePlay/LevelControl.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/GamePlay/Items/IItem.h"
#include "Game/GamePlay/LevelFit.h"
#include "Game/GamePlay/LevelItemSpawn.h"
#include "Game/GamePlay/Navigation.h"
#include "Game/Helper/GameLib.h"
#include "Game/Manager/IManagerPrefab.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IInventory.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Popups/Popup.h"
#include "Game/UI/Popups/PopupBuyMiner.h"
#include "engine/render/Renderer.h"

namespace Game {
namespace {

using namespace GameConfigs;

int GetRandomMapIndex() {
    // The upper bound is exclusive, so the + 1 lets LvMax come up as well.
    return Random::Range(LvMin, LvMax + 1);
}

std::string GetRandomMapTag() {
    return std::string(GameLib::RandomElement(LvTags));
}

bool IsValidMapTag(const std::optional<std::string>& tag) {
    return tag && std::ranges::count(LvTags, *tag) > 0;
}

} // namespace

DefaultGamePlayLevelControl::DefaultGamePlayLevelControl(
    IObserverManager<GamePlayObserver>& dispatcher, IManagerPrefab& managerPrefab, INavigation& navigation,
    IDatabaseManager& database, IInventory& inventory, IPurchaseManager& purchaseManager,
    TransientGameData& gameData, IDataHelper& dataHelper, IInGameReferences& references)
    : _dispatcher(dispatcher), _managerPrefab(managerPrefab), _navigation(navigation), _database(database),
      _inventory(inventory), _purchaseManager(purchaseManager), _gameData(gameData), _dataHelper(dataHelper),
      _references(references) {
    // Fills the Inject members, which Prepare and the spawning methods use.
    ResolveInjection(*this);
}

std::vector<Ref<IItem>> DefaultGamePlayLevelControl::Prepare(std::shared_ptr<IItemObserver> itemObserver) {
    LevelPlayData& run = _database.LevelData();
    run.collectedMoney = 0;
    // The first level starts a run, so no money is carried into it.
    if (run.levelIndex == LvMin)
        run.baseMoney = 0;
    // It is still set if the last level was left just after the video for extra time.
    run.pauseTime = false;
    _references.SetCharacterState(CharacterState::MinerReady);
    // Must come before the level is spawned: the spawner adds up item values, and some, such as
    // that of MouseWithDiamond, depend on these flags.
    ApplyBoosters();
    ++_database.Data().totalLevelPlayed;
    _levelLoans = _database.Data().trialSkin;
    // Must come before SpawnLevel, which passes the map index on to the shadows.
    ChooseMap();
    Log::Info("Confirm level: {}", _designManager->GetCurLevelName());
    return SpawnLevel(std::move(itemObserver));
}

// Each flag is written whether the booster was bought or not, so that none stays on from an
// earlier level. TakeBackBoosters only empties the list of purchases, and the flags follow it
// here.
void DefaultGamePlayLevelControl::ApplyBoosters() {
    LevelPlayData& run = _database.LevelData();
    PersistentGameData& profile = _database.Data();
    run.time = run.HasBought(MarketBoosterTag::Watch) ? LvBaseTime + LvMoreTime : LvBaseTime;
    profile.strengthBooster = run.HasBought(MarketBoosterTag::Strength);
    profile.diamondBooster = run.HasBought(MarketBoosterTag::Diamond);
    profile.goldBooster = run.HasBought(MarketBoosterTag::Miner);
    profile.luckyClover = run.HasBought(MarketBoosterTag::Lucky);
    profile.stoneRockBooster = run.HasBought(MarketBoosterTag::Rock);
}

// Keeps a valid index and tag, so that a level opened again shows the same map. An index outside
// LvMin to LvMax, which the + 1 in AdvanceRun can lead to, is drawn afresh, as is a missing or
// unknown tag.
void DefaultGamePlayLevelControl::ChooseMap() {
    LevelPlayData& run = _database.LevelData();
    if (run.mapIndex < LvMin || run.mapIndex > LvMax) {
        run.mapIndex = GetRandomMapIndex();
        Log::Info("Random a level index: {0}", run.mapIndex);
    }
    if (!IsValidMapTag(run.mapTag)) {
        run.mapTag = GetRandomMapTag();
        Log::Info("Random a level tag:{}", *run.mapTag);
    }
}

std::vector<Ref<IItem>> DefaultGamePlayLevelControl::SpawnLevel(std::shared_ptr<IItemObserver> itemObserver) {
    // The level numbered LvMax is still a designed one; generation needs both a later level and
    // the remote switch.
    const bool generate = _database.LevelData().levelIndex > LvMax && _remoteConfig->IsGenerateLevelRumTime();
    constexpr int anyDifficulty = -1;
    GameObject& level = generate ? SpawnGeneratedLevel(std::move(itemObserver))
                                 : SpawnDesignedLevel(std::move(itemObserver),
                                                      _genLevelManager->GetDesignLevel(
                                                          _database.LevelData().levelIndex, anyDifficulty));
    // Added after the items are spawned, since they are placed in world units. The scale set on
    // the root then shrinks their positions along with them; on a root shrunk beforehand they
    // would land at full distance.
    level.Add<LevelFit>();
    const std::vector<Ref<IItem>> items = level.GetAllInChildren<IItem>();
    SpawnItemShadows(items, _database.LevelData().mapIndex);
    return items;
}

GameObject& DefaultGamePlayLevelControl::SpawnDesignedLevel(std::shared_ptr<IItemObserver> itemObserver,
                                                            const ItemDataLevel* layout) {
    GameObject& level = Instantiate(_managerPrefab.GetLevelGeneratePrefab(), Scenes::Root());
    const Ref<LevelItemSpawn> spawner = level.Get<LevelItemSpawn>();
    // The observer goes in before Initialized, which announces each item as it is spawned. A null
    // layout spawns nothing.
    spawner->SetObserver(std::move(itemObserver));
    spawner->Initialized(layout);
    return level;
}

GameObject& DefaultGamePlayLevelControl::SpawnGeneratedLevel(std::shared_ptr<IItemObserver> itemObserver) {
    GameObject& level = Instantiate(_managerPrefab.GetLevelAutoGeneratePrefab(), Scenes::Root());
    const Ref<GenerateLevelManager> generator = level.Get<GenerateLevelManager>();
    // Passed as a copy, because the fallback below still needs the observer for the designed
    // level.
    generator->SetObserver(itemObserver);
    const std::optional<std::string> unwinnable = Generate(*generator);
    if (!unwinnable)
        return level;
    // As a cloud layout that cannot be played gives way to a shipped one.
    Log::Warning("The generated map cannot be won ({}): a shipped layout is played instead", *unwinnable);
    // Removed at once, so that the rejected map is gone before the shipped layout is spawned in
    // its place.
    level.DestroyImmediately();
    LevelPlayData& run = _database.LevelData();
    return SpawnDesignedLevel(std::move(itemObserver),
                              _designManager->GetDesignLevel(run.levelIndex, run.LevelDifficult()).level);
}

// The try covers the whole body, so a standard exception thrown by the generator also becomes a
// reason to reject the map, and the caller has a single result to test. An empty result means that
// the map can be played.
std::optional<std::string> DefaultGamePlayLevelControl::Generate(GenerateLevelManager& generator) try {
    generator.Initialize();
    generator.GenLevel(_database.LevelData().levelIndex);
    // Only this level's share of the goal counts: with goals of 1000 before and 1500 now, a map
    // worth 480 is rejected and one worth 500 passes.
    const int needed = _dataHelper.GetCurrentLevelGoal() - _dataHelper.GetPreLevelGoal();
    if (generator.Worth() < needed)
        return fmt::format("without boosters it is worth {} of the {} that the level adds to the goal",
                           generator.Worth(), needed);
    return std::nullopt;
} catch (const std::exception& error) {
    return error.what();
}

void DefaultGamePlayLevelControl::SpawnItemShadows(const std::vector<Ref<IItem>>& items, int mapIndex) {
    for (const Ref<IItem>& item : items)
        if (item->IsDrawShadow())
            _managerPrefab.CreateShadowFrom(item->GetSpriteRenderer(), item->GetSpriteRenderer().Object(),
                                            mapIndex);
}

// A negative sum counts by its size, and the cast drops the fraction: at a factor of 0.5, 333
// collected gives 166.
int DefaultGamePlayLevelControl::CalculateGoldBarReward(bool win) const {
    const float collected = std::abs(static_cast<float>(_database.LevelData().collectedMoney));
    return static_cast<int>((win ? LvRewardForWin : LvRewardForLose) * collected);
}

// The reward, the miner and the offer are read first. AdvanceRun zeroes the collected money, and
// TakeBack empties the loans, after which IsUsingTrialMiner could no longer be true.
void DefaultGamePlayLevelControl::LevelWin() {
    const int reward = CalculateGoldBarReward(true);
    const MinerTag miner = _database.Data().selectingMiner;
    const bool offer = IsUsingTrialMiner();
    AdvanceRun();
    TakeBack();
    // Paid with the win, so that no way of leaving the board can lose it.
    _inventory.AddToken(InventoryToken::Gold, reward);
    _database.Save();
    if (!offer)
        return FinishWin(reward);
    // The popup may outlast this object, so the callback holds a Ref and does nothing once that is
    // empty.
    const auto finish = [self = Ref(*this), reward] {
        if (self)
            self->FinishWin(reward);
    };
    Popup::Create<PopupBuyMiner>().Init(miner, finish).Show();
}

// The order counts. The map is chosen by the new level number, so that winning level LvMax already
// leads to a random map. TotalMoney is read for the score and the base before the collected money
// is zeroed; the base is capped at MaxMoney, while the score takes the total as it is.
void DefaultGamePlayLevelControl::AdvanceRun() {
    LevelPlayData& run = _database.LevelData();
    PersistentGameData& profile = _database.Data();
    run.levelIndex = std::min(run.levelIndex + 1, LevelPlayData::MaxLevel);
    run.mapIndex = run.levelIndex > LvMax ? GetRandomMapIndex() : run.mapIndex + 1;
    run.mapTag = GetRandomMapTag();
    profile.highestLevel = std::max(profile.highestLevel, run.levelIndex);
    profile.highestScore = std::max(profile.highestScore, run.TotalMoney());
    run.baseMoney = std::min(run.TotalMoney(), LevelPlayData::MaxMoney);
    run.collectedMoney = 0;
}

// The miner must be on loan now and have been on loan when the level began; one borrowed during
// play brings no offer.
bool DefaultGamePlayLevelControl::IsUsingTrialMiner() const {
    const MinerTag miner = _database.Data().selectingMiner;
    return _inventory.IsMinerBorrowed(miner) && std::ranges::count(_levelLoans, miner) > 0;
}

void DefaultGamePlayLevelControl::FinishWin(int reward) {
    // AdvanceRun has already run, so this total comes from the record as moved on, with nothing
    // collected and the money in the base.
    _navigation.GoToWin(reward, _database.LevelData().TotalMoney()).Forget();
}

void DefaultGamePlayLevelControl::LevelLose() {
    TakeBack();
    // The reward, the money and the goal are copied before Clear, as they are needed for the
    // game-over screen afterwards. Unlike LevelWin, this adds no gold itself but hands the reward
    // on.
    const int reward = CalculateGoldBarReward(false);
    const int money = _database.LevelData().TotalMoney();
    const int goal = _dataHelper.GetCurrentLevelGoal();
    _database.LevelData().Clear();
    _database.Save();
    _navigation.GoToGameOver(reward, money, goal).Forget();
}

void DefaultGamePlayLevelControl::TakeBack() {
    TakeBackBoosters(_database);
    const MinerTag digging = _database.Data().selectingMiner;
    // The exchange empties the member before the loop starts, so a second call finds no loans to
    // return.
    for (const MinerTag miner : std::exchange(_levelLoans, {}))
        _purchaseManager.ReturnTrialMinerSkin(miner);
    // Taking a loan back puts the plain miner to work. When the loan was not the one at work, the
    // player's own miner, or one borrowed for the next level, goes on working.
    if (_database.Data().selectingMiner != digging)
        _inventory.ActiveMinerSkin(digging);
}

// Changes the record without saving it; LevelWin and LevelLose save after their call to TakeBack.
void DefaultGamePlayLevelControl::TakeBackBoosters(IDatabaseManager& database) {
    database.LevelData().itemsBoughtInMarket.clear();
}

void DefaultGamePlayLevelControl::SaveLevel() {
    // Saved first, so that whoever hears GameSaved finds it done.
    _database.Save();
    _dispatcher.DispatchTo(&GamePlayObserver::OnNotify, Notify::GameSaved);
}

} // namespace Game

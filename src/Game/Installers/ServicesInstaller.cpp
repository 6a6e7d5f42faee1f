/*
 * Builds the game's services by hand, passing each one the others it needs, and then has
 * `InstallerHelper::InitServices` register and start them. The three steps share one `Progress`,
 * whose flags let each do its work a single time. The launch runs them in order: `GameKickStarter`
 * needs the database, purchases, inventory and analytics that `InstallGameServices` has put in
 * place.
 */
#include "Game/Installers/ServicesInstaller.h"

#include "Game/GamePlay/DataHelper.h"
#include "Game/GamePlay/DefaultGamePlayManager.h"
#include "Game/Installers/InstallerHelper.h"
#include "Game/Manager/Ads/DefaultManagerAd.h"
#include "Game/Manager/Analytics/DefaultAnalytics.h"
#include "Game/Manager/DefaultCheatManager.h"
#include "Game/Manager/DefaultGamePlayMarket.h"
#include "Game/Manager/DefaultGeneralEvents.h"
#include "Game/Manager/DefaultManagerLanguages.h"
#include "Game/Manager/DefaultManagerPrefab.h"
#include "Game/Manager/DefaultManagerSound.h"
#include "Game/Manager/DefaultManagerSpine.h"
#include "Game/Manager/DefaultPopupManager.h"
#include "Game/Manager/DesignManager.h"
#include "Game/Manager/FirebaseStore/GameFirebaseStorageManager.h"
#include "Game/Manager/GenLevelManager.h"
#include "Game/Manager/MobileNotifications/NotificationManager.h"
#include "Game/Manager/RemoteConfig/DefaultGameRemoteConfigManager.h"
#include "Game/Manager/RemoteConfig/IManagerRemote.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/DefaultDatabaseManager.h"
#include "Game/Manager/Times/DefaultManagerDailyReward.h"
#include "Game/Manager/Times/DefaultManagerDateTime.h"
#include "Game/Manager/Wallet/DefaultInventory.h"
#include "Game/Manager/Wallet/DefaultPurchaseManager.h"
#include "engine/core/Engine.h"

namespace Game {
namespace {

using std::make_shared;

// One flag for each step, kept in a singleton because the steps are free functions without an
// object of their own.
struct Progress {
    bool _isFirebaseInstalled = false;
    bool _isGameServicesInstalled = false;
    bool _isGameKickStarterCalled = false;
};

// Reads and sets the flag in one go, when a step begins and not when it ends. A second call made
// while the first is still awaiting therefore returns at once, and a step that threw is not run
// again.
bool IsFirstTime(bool Progress::* step) {
    return !std::exchange(Singleton<Progress>().*step, true);
}

} // namespace

// Registers and starts a single service, the `NullRemote`, before the launch goes on to the rest.
Task<> ServicesInstaller::InstallFirebase() {
    if (IsFirstTime(&Progress::_isFirebaseInstalled))
        co_await InstallerHelper::InitServices(make_shared<NullRemote>());
}

// The launch awaits this, so what it lends outlives it.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<> ServicesInstaller::InstallGameServices(const AssetsPrefab& assets,
                                              const PurchasableDatabase& purchasableDatabase) {
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
    if (!IsFirstTime(&Progress::_isGameServicesInstalled))
        co_return;

    // Both orders matter: some constructors read saved data, and start steps rely on earlier ones.
    const auto storage = make_shared<GameFirebaseStorageManager>();
    const auto remoteConfig = make_shared<DefaultGameRemoteConfigManager>();
    // One and the same object goes to the database, the languages, the date-time and the sound, so
    // they all work on the same save files. It is a singleton and is not registered below.
    auto& saveFiles = Singleton<GameDataManager>();
    const auto cheatData = make_shared<DefaultCheatData>();
    const auto design = make_shared<DesignManager>(remoteConfig.get());
    const auto events = make_shared<DefaultGeneralEvents>();
    // Most services take the others by reference, so a new one has to be built below everything it
    // is given. This one needs the events, and the analytics and the inventory need it in turn.
    const auto database = make_shared<DefaultDatabaseManager>(saveFiles, *events);
    const auto analytics = make_shared<DefaultAnalytics>(*database);
    const auto inventory = make_shared<DefaultInventory>(*database, *events);
    const auto ads = make_shared<DefaultManagerAd>(*inventory, *analytics);
    const auto languages = make_shared<DefaultManagerLanguages>(saveFiles);
    const auto notifications = make_shared<NotificationManager>();
    const auto dateTime = make_shared<DefaultManagerDateTime>(saveFiles);
    const auto dailyReward =
        make_shared<DefaultManagerDailyReward>(*dateTime, *database, *inventory, *events, *notifications);
    const auto purchases = make_shared<DefaultPurchaseManager>(*inventory, *database, *dateTime, *analytics,
                                                               purchasableDatabase);
    const auto market =
        make_shared<DefaultGamePlayMarket>(*database, *ads, *inventory, *purchases, *analytics);
    const auto spine = make_shared<DefaultManagerSpine>();
    const auto sound = make_shared<DefaultManagerSound>(saveFiles);
    const auto dataHelper = make_shared<DefaultDataHelper>(*database, *design);
    const auto prefabs = make_shared<DefaultManagerPrefab>(assets);
    const auto popups = make_shared<DefaultPopupManager>(*prefabs, *events);
    const auto genLevel = make_shared<GenLevelManager>();
    const auto gamePlay = make_shared<DefaultGamePlayManager>(*database, *sound, *prefabs, *inventory,
                                                              *purchases, *analytics, *dataHelper, *genLevel);
    const auto cheats =
        make_shared<DefaultCheatManager>(make_shared<JsonDataManager>(), purchasableDatabase, *inventory);

    // The start order is not the order of construction: `design` is built early because
    // `dataHelper` takes it, but starts after `gamePlay`. `analytics` stands before `ads`, whose
    // start step hands the analytics bridge to the ads manager.
    co_await InstallerHelper::InitServices(cheatData, storage, remoteConfig, events, database, analytics,
                                           genLevel, inventory, ads, languages, dateTime, dailyReward,
                                           purchases, market, spine, sound, dataHelper, prefabs, popups,
                                           gamePlay, design, notifications, cheats);
}

void ServicesInstaller::GameKickStarter(IPurchaseManager& purchaseManager, IDatabaseManager& databaseManager,
                                        IGameAnalytics& gameAnalytics) {
    if (!IsFirstTime(&Progress::_isGameKickStarterCalled))
        return;
    // A reference into the database's own data, so the changes below are what `Save` writes.
    PersistentGameData& profile = databaseManager.Data();
    // Compares the old count and then raises it: the first launch sees 0, leaves 1 and enters the
    // branch, while the second sees 1 and skips it.
    if (profile.session++ == 0) {
        profile.firstLoginEpoch = TimeHelper::ConvertDateTimeToEpochSeconds(Time::Wall());
        purchaseManager.GiveFirstTimeUserExperienceGift();
    }
    Resolve<IInventory>().AddToken(InventoryToken::RemoveAdsToken, 1);
    // Comes after `firstLoginEpoch` is set, because `OnUserLogin` returns early while that is 0.
    // On the first launch it then finds day 0, which sends no retention event.
    gameAnalytics.OnUserLogin();
    // Needed on every launch, as the session count has changed even when there was no gift and no
    // conversion.
    databaseManager.Save();
}

} // namespace Game

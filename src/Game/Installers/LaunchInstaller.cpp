/*
 * Runs the start-up as one routine: each stage is awaited before the bar moves on, to 20, 70, 90
 * and then 100.
 */
#include "Game/Installers/LaunchInstaller.h"

#include "Game/Installers/ServicesInstaller.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Wallet/IPurchaseManager.h"
#include "Game/UI/Scenes/SceneLaunchAnimation.h"
#include "framework/ServiceLocator.h"

namespace Game {

Routine LaunchInstaller::Install() {
    // Checked before any stage has run, since the pointer is dereferenced further down.
    if (!purchasableDatabase)
        throw MissingObject();

    co_await ServicesInstaller::InstallFirebase();
    co_await NextFrame();
    co_await launcherAnim->DoAnimLoading(20);

    co_await ServicesInstaller::InstallGameServices(assets, *purchasableDatabase);
    co_await DelayFrames(4);
    co_await launcherAnim->DoAnimLoading(70);

    // These can be resolved only after `InstallGameServices`, which registers them.
    auto& database = Resolve<IDatabaseManager>();
    auto& purchases = Resolve<IPurchaseManager>();
    auto& analytics = Resolve<IGameAnalytics>();
    co_await NextFrame();
    co_await launcherAnim->DoAnimLoading(90);

    ServicesInstaller::GameKickStarter(purchases, database, analytics);
    co_await NextFrame();
    co_await launcherAnim->DoAnimLoading(100);
    // An exception from any step above skips this line.
    _isCompleted = true;
}

} // namespace Game

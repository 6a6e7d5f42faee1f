#pragma once

#include "Game/Prelude.h"
#include "engine/core/Task.h"

namespace Game {

class IDatabaseManager;
class IGameAnalytics;
class IPurchaseManager;
struct AssetsPrefab;
struct PurchasableDatabase;

/// The steps of the start-up. Each does its work once for an engine, and nothing when called again.
namespace ServicesInstaller {

Task<> InstallFirebase();

/// Builds every game service and registers it with the shared locator, then starts them one by one.
/// `purchasableDatabase` must live as long as the engine.
Task<> InstallGameServices(const AssetsPrefab& assets, const PurchasableDatabase& purchasableDatabase);

/// Counts the launch, welcomes a new player and reports the login.
void GameKickStarter(IPurchaseManager& purchaseManager, IDatabaseManager& databaseManager,
                     IGameAnalytics& gameAnalytics);

} // namespace ServicesInstaller

} // namespace Game

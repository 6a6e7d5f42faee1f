/*
 * Declares the seller of packages and lender of skins, which holds its own catalogue and
 * references to the wallet, profile, countdown and analytics services.
 */
#pragma once

#include "Game/Manager/Wallet/IPurchaseManager.h"

#include <map>

namespace Game {

class IDatabaseManager;
class IGameAnalytics;
class IManagerDateTime;

class DefaultPurchaseManager final : public IPurchaseManager {
public:
    DefaultPurchaseManager(IInventory& inventory, IDatabaseManager& database,
                           IManagerDateTime& managerDateTime, IGameAnalytics& analytics,
                           PurchasableDatabase purchasableDatabase);

    MinerPackageDetail GetMinerPackageDetail(MinerTag tag) const override;
    std::span<const PurchasableItemPackage* const> GetPackageDetails(PurchasableCategory category) override;
    TimeSpan GetOfferTimeRemaining(IapIds offer) const override;

    using IPurchaseManager::BuyPackage;
    bool BuyPackage(const PurchasableItemPackage& package, PriceDetail price) override;

    void GiveFirstTimeUserExperienceGift() override;
    void TrialMinerSkin(MinerTag tag) override;
    void ReturnTrialMinerSkin(MinerTag tag) override;

private:
    void GrantSkin(const PurchasableMinerPackage& package);
    void GrantItems(const PurchasableItemPackage& package);

    IInventory& _inventory;
    IDatabaseManager& _database;
    IManagerDateTime& _managerDateTime;
    IGameAnalytics& _analytics;
    // The details and lists handed out point into these vectors, so they must not change after
    // construction; `const` enforces that.
    const PurchasableDatabase _purchasableDatabase;
    // Filled for a category at its first request, even with an empty list. A `std::map` does not
    // move its entries, so spans given out earlier stay valid as others are added.
    std::map<PurchasableCategory, std::vector<const PurchasableItemPackage*>> _packagesByCategory;
};

} // namespace Game

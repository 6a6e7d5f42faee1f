/*
 * Sells catalogue packages for wallet tokens and lends skins on trial. A purchase takes the
 * payment first, then grants either a skin or a list of tokens and reports it to analytics. A loan
 * lives in the profile's trial list, and buying the lent skin ends it. The starter offer is a
 * named countdown that the first-time gift starts and `GetOfferTimeRemaining` reads.
 */
#include "Game/Manager/Wallet/DefaultPurchaseManager.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Analytics/IGameAnalytics.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "Game/Manager/Times/IManagerDateTime.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

constexpr std::chrono::hours OfferLength(72);

bool Grants(const PurchasablePackage& package, PurchasableCategory category) {
    return std::ranges::count(package.packageData, category, &PackageData::category) > 0;
}

} // namespace

DefaultPurchaseManager::DefaultPurchaseManager(IInventory& inventory, IDatabaseManager& database,
                                               IManagerDateTime& managerDateTime, IGameAnalytics& analytics,
                                               PurchasableDatabase purchasableDatabase)
    : _inventory(inventory), _database(database), _managerDateTime(managerDateTime), _analytics(analytics),
      _purchasableDatabase(std::move(purchasableDatabase)) {}

MinerPackageDetail DefaultPurchaseManager::GetMinerPackageDetail(MinerTag tag) const {
    const auto& packages = _purchasableDatabase.minerPackages;
    const auto found = std::ranges::find(packages, tag, &PurchasableMinerPackage::minerTag);
    if (found == packages.end())
        return {};
    // The discounted price drops its fraction: at a rate of 0.5, a price of 25 would become 12.
    return {&*found,
            {static_cast<int>(static_cast<float>(found->price) * Rewards::DiscountRate), found->price}};
}

std::span<const PurchasableItemPackage* const>
DefaultPurchaseManager::GetPackageDetails(PurchasableCategory category) {
    const auto [entry, isNew] = _packagesByCategory.try_emplace(category);
    if (isNew)
        for (const PurchasableItemPackage& package : _purchasableDatabase.itemPackages)
            if (Grants(package, category))
                entry->second.push_back(&package);
    return entry->second;
}

TimeSpan DefaultPurchaseManager::GetOfferTimeRemaining(IapIds offer) const {
    return _managerDateTime.GetCountDownTimeLeft(IapNameOf(offer));
}

bool DefaultPurchaseManager::BuyPackage(const PurchasableItemPackage& package, PriceDetail price) {
    if (package.PaymentMethod() == PaymentMethod::Reserved) {
        Log::Error("A package without a payment method cannot be bought");
        return false;
    }
    // Paying comes first, so a balance that is too low ends here with nothing granted.
    if (!_inventory.SubtractToken(TokenOf(package.PaymentMethod()), price.FinalPrice))
        return false;

    // The run-time type decides, since a skin package may arrive as a reference to its base.
    if (const auto* miner = dynamic_cast<const PurchasableMinerPackage*>(&package))
        GrantSkin(*miner);
    else
        GrantItems(package);
    return true;
}

void DefaultPurchaseManager::GrantSkin(const PurchasableMinerPackage& package) {
    // Ending the loan selects `Classic`, so it must come before the new skin is put in use, or the
    // buyer would be left with `Classic`.
    ReturnTrialMinerSkin(package.minerTag);
    _inventory.AddMinerSkin(package.minerTag);
    _inventory.ActiveMinerSkin(package.minerTag);
    _analytics.OnUserBuySkin(package.PaymentMethod(), package.minerTag);
}

void DefaultPurchaseManager::GrantItems(const PurchasableItemPackage& package) {
    for (const auto [category, amount] : package.packageData) {
        _inventory.AddToken(TokenOf(category), amount);
        _analytics.OnUserBuyItem(package.PaymentMethod(), TokenOf(category), amount);
    }
}

void DefaultPurchaseManager::GiveFirstTimeUserExperienceGift() {
    _inventory.AddMinerSkin(MinerTag::Classic);
    _inventory.ActiveMinerSkin(MinerTag::Classic);
    _managerDateTime.SetCountdownFromNow(IapNameOf(IapIds::OfferPack1), OfferLength);
    _database.Save();
}

void DefaultPurchaseManager::TrialMinerSkin(MinerTag tag) {
    if (_inventory.IsMinerOwned(tag))
        return;
    // Replacing the whole list ends any earlier loan. It must precede `ActiveMinerSkin`, which
    // ignores a skin that is neither owned nor borrowed.
    _database.Data().trialSkin = {tag};
    _inventory.ActiveMinerSkin(tag);
    _database.Save();
}

void DefaultPurchaseManager::ReturnTrialMinerSkin(MinerTag tag) {
    // Without a loan of this skin the selection must stay as it is.
    if (std::erase(_database.Data().trialSkin, tag) == 0)
        return;
    // `Classic` counts as owned, so this change cannot be turned down.
    _inventory.ActiveMinerSkin(MinerTag::Classic);
    _database.Save();
}

} // namespace Game

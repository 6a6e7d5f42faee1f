#pragma once

#include "Game/Helper/TimeHelper.h"
#include "Game/Manager/Wallet/PurchasableDatabase.h"

#include <span>

namespace Game {

struct PriceDetail {
    /// What is charged.
    int FinalPrice = 0;
    int OriginalPrice = 0;

    bool IsDiscount() const { return FinalPrice < OriginalPrice; }
};

struct MinerPackageDetail {
    /// Null if the skin is not for sale.
    const PurchasableMinerPackage* package = nullptr;
    PriceDetail price;
};

/// Sells the catalogue's packages and lends skins. The packages live as long as the service.
class IPurchaseManager {
public:
    static constexpr ServiceAttribute Service{"IPurchaseManager"};

    virtual ~IPurchaseManager() = default;

    /// At the VIP price, which every player gets.
    virtual MinerPackageDetail GetMinerPackageDetail(MinerTag tag) const = 0;
    /// The item packages with a grant of this category, in the catalogue's order.
    virtual std::span<const PurchasableItemPackage* const>
    GetPackageDetails(PurchasableCategory category) = 0;
    /// Zero if the offer never started, negative once it has run out.
    virtual TimeSpan GetOfferTimeRemaining(IapIds offer) const = 0;

    /// A refused purchase changes nothing.
    virtual bool BuyPackage(const PurchasableItemPackage& package, PriceDetail price) = 0;
    /// At the list price.
    bool BuyPackage(const PurchasableItemPackage& package) {
        return BuyPackage(package, {package.price, package.price});
    }

    virtual void GiveFirstTimeUserExperienceGift() = 0;
    /// Lends a skin and puts it in use, which ends an older loan.
    virtual void TrialMinerSkin(MinerTag tag) = 0;
    virtual void ReturnTrialMinerSkin(MinerTag tag) = 0;
};

} // namespace Game

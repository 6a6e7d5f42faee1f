#pragma once

#include "Game/Manager/Wallet/IInventory.h"
#include "Game/Manager/Wallet/PaymentMethod.h"

#include <vector>

namespace Game {

VANTRELO_NAMED_ENUM(PurchasableCategory, Ruby, Gold, RemoveAdsToken, Dynamite);

enum class IapIds {
    OfferPack1 = 0,
    RubyPack1 = 20,
    RubyPack2,
    RubyPack3,
    RubyPack4,
    RubyPack5,
    RubyPack6,
    SubscriptionVip1 = 50,
};

/// Empty for a value that is not a member.
std::string_view IapNameOf(IapIds id);

/// The wallet entry that a grant fills; `Unknown` if there is none.
InventoryToken TokenOf(PurchasableCategory category);
/// The wallet entry that a payment is taken from; `Unknown` if there is none.
InventoryToken TokenOf(PaymentMethod method);

/// One grant of a package.
struct PackageData {
    PurchasableCategory category = PurchasableCategory::Ruby;
    int sellingAmount = 0;
};

struct PurchasablePackage {
    std::vector<PackageData> packageData;

    virtual ~PurchasablePackage() = default;
    virtual Game::PaymentMethod PaymentMethod() const = 0;
};

struct PurchasableItemPackage : PurchasablePackage {
    Game::PaymentMethod paymentMethod = Game::PaymentMethod::Gold;
    /// At 0, the package is given for a video.
    int price = 0;

    Game::PaymentMethod PaymentMethod() const override { return paymentMethod; }
};

/// Grants its skin; `packageData` is not used.
struct PurchasableMinerPackage final : PurchasableItemPackage {
    MinerTag minerTag = MinerTag::Classic;
};

/// A package that is known by its id, and cannot be paid from the wallet.
struct PurchasableIapPackage final : PurchasablePackage {
    IapIds iapId = IapIds::OfferPack1;

    Game::PaymentMethod PaymentMethod() const override { return Game::PaymentMethod::Reserved; }
};

/// The catalogue of packages.
struct PurchasableDatabase {
    std::vector<PurchasableIapPackage> iapPackages;
    std::vector<PurchasableItemPackage> itemPackages;
    std::vector<PurchasableMinerPackage> minerPackages;

    /// The first package with this id, or null.
    const PurchasableIapPackage* FindIapPackage(IapIds id) const;

    /// The resource "Data/PurchasableDatabase". It lives as long as the engine.
    static const PurchasableDatabase& Shipped();
};

} // namespace Game

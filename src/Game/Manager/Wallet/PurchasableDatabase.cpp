/*
 * Loads the package catalogue from a JSON resource and maps ids, categories and payment methods to
 * names and wallet tokens. The constructor behind `Shipped` reads three tables, handing each row
 * to the `Read` overload for its package type. A missing required field throws, so a catalogue is
 * either complete or not built. The `TokenOf` functions tell the purchase manager which balance to
 * charge or fill.
 */
#include "Game/Manager/Wallet/PurchasableDatabase.h"

#include "Game/Configs/JsonResource.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using nlohmann::json;

struct IapName {
    IapIds id;
    std::string_view name;
};

// Serves both directions: `Read` turns a name into an id, `IapNameOf` an id into a name. The names
// also key saved offer countdowns, so renaming one would lose its running countdown.
constexpr IapName IapNames[] = {
    {IapIds::OfferPack1, "OfferPack1"}, {IapIds::RubyPack1, "RubyPack1"},
    {IapIds::RubyPack2, "RubyPack2"},   {IapIds::RubyPack3, "RubyPack3"},
    {IapIds::RubyPack4, "RubyPack4"},   {IapIds::RubyPack5, "RubyPack5"},
    {IapIds::RubyPack6, "RubyPack6"},   {IapIds::SubscriptionVip1, "SubscriptionVip1"},
};

void ReadGrants(const json& row, PurchasablePackage& package) {
    // A row may leave out `packageData` and then grants nothing, but a grant that is present needs
    // both its fields.
    for (const json& grant : row.value("packageData", json::array()))
        package.packageData.push_back(
            {RequireEnum<PurchasableCategory>(grant.at("category")), grant.at("sellingAmount")});
}

void Read(const json& row, PurchasableIapPackage& package) {
    const std::string name = row.at("iapId");
    const auto found = std::ranges::find(IapNames, name, &IapName::name);
    if (found == std::end(IapNames))
        throw std::invalid_argument("Unknown package: " + name);
    package.iapId = found->id;
    ReadGrants(row, package);
}

void Read(const json& row, PurchasableItemPackage& package) {
    // `Reserved` leaves the default of `Gold` in place, so a package read here does not carry the
    // method that `BuyPackage` refuses outright.
    if (const auto method = RequireEnum<PaymentMethod>(row.at("paymentMethod"));
        method != PaymentMethod::Reserved)
        package.paymentMethod = method;
    package.price = row.at("price");
    ReadGrants(row, package);
}

void Read(const json& row, PurchasableMinerPackage& package) {
    // The cast picks the overload for item packages; without it this function would call itself
    // without end.
    Read(row, static_cast<PurchasableItemPackage&>(package));
    package.minerTag = RequireEnum<MinerTag>(row.at("minerTag"));
}

template <class Package>
void ReadAll(const json& rows, std::vector<Package>& packages) {
    for (const json& row : rows)
        Read(row, packages.emplace_back());
}

struct ShippedCatalogue : PurchasableDatabase {
    ShippedCatalogue() {
        const json tables = LoadJsonResource("Data/PurchasableDatabase");
        ReadAll(tables.at("iapPackages"), iapPackages);
        ReadAll(tables.at("itemPackages"), itemPackages);
        ReadAll(tables.at("minerPackages"), minerPackages);
    }
};

} // namespace

std::string_view IapNameOf(IapIds id) {
    const auto found = std::ranges::find(IapNames, id, &IapName::id);
    return found == std::end(IapNames) ? std::string_view() : found->name;
}

InventoryToken TokenOf(PurchasableCategory category) {
    switch (category) {
    case PurchasableCategory::Ruby:
        return InventoryToken::Ruby;
    case PurchasableCategory::Gold:
        return InventoryToken::Gold;
    case PurchasableCategory::RemoveAdsToken:
        return InventoryToken::RemoveAdsToken;
    case PurchasableCategory::Dynamite:
        return InventoryToken::Dynamite;
    }
    return InventoryToken::Unknown;
}

// `Reserved` and `RewardedAd` come out as `Unknown`, which the wallet refuses to change even by 0,
// so neither can pay for a package.
InventoryToken TokenOf(PaymentMethod method) {
    switch (method) {
    case PaymentMethod::Ruby:
        return InventoryToken::Ruby;
    case PaymentMethod::Gold:
        return InventoryToken::Gold;
    case PaymentMethod::LuckyTicket:
        return InventoryToken::LuckyTicket;
    default:
        return InventoryToken::Unknown;
    }
}

const PurchasableIapPackage* PurchasableDatabase::FindIapPackage(IapIds id) const {
    const auto found = std::ranges::find(iapPackages, id, &PurchasableIapPackage::iapId);
    // The pointer is into the vector, so it holds only while `iapPackages` is not changed.
    return found == iapPackages.end() ? nullptr : &*found;
}

const PurchasableDatabase& PurchasableDatabase::Shipped() {
    return Singleton<ShippedCatalogue>();
}

} // namespace Game

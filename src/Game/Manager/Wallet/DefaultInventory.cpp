/*
 * Applies changes to the wallet and the skins in the saved profile. A token call picks its balance
 * in `Change`, is checked and bounded in `ChangeBalance`, and ends in `SaveAndRedraw`, which saves
 * before it tells listeners. A refused change returns before that, so it neither saves nor
 * announces.
 */
#include "Game/Manager/Wallet/DefaultInventory.h"

#include "Game/Manager/IGeneralEvents.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

bool Holds(const std::vector<MinerTag>& skins, MinerTag tag) {
    return std::ranges::find(skins, tag) != skins.end();
}

} // namespace

bool DefaultInventory::IsMinerBorrowed(MinerTag tag) const {
    return Holds(_database.Data().trialSkin, tag);
}

bool DefaultInventory::IsMinerOwned(MinerTag tag) const {
    // `Classic` counts as owned even with an empty skin list.
    return tag == MinerTag::Classic || Holds(_database.Data().skin, tag);
}

void DefaultInventory::AddMinerSkin(MinerTag tag) {
    // Tests the list itself, not `IsMinerOwned`, so that `Classic` can be entered once too.
    if (Holds(_database.Data().skin, tag))
        return;
    _database.Data().skin.push_back(tag);
    SaveAndRedraw();
}

void DefaultInventory::ActiveMinerSkin(MinerTag tag) {
    if (!IsMinerOwnedOrBorrowed(tag))
        return;
    _database.Data().selectingMiner = tag;
    _database.Save();
    Announce(EventId::SelectCharacter);
}

bool DefaultInventory::HasRemoveAdsToken() const {
    return _database.Data().removeAds;
}

bool DefaultInventory::Change(InventoryToken token, std::int64_t amount) {
    PersistentGameData& profile = _database.Data();
    switch (token) {
    case InventoryToken::Unknown:
        return false;
    case InventoryToken::Ruby:
        return ChangeBalance(profile.ruby, amount);
    case InventoryToken::Gold:
        return ChangeBalance(profile.gold, amount);
    case InventoryToken::LuckyTicket:
        return ChangeBalance(profile.spinTicket, amount);
    case InventoryToken::Dynamite:
        return ChangeBalance(profile.dynamite, amount);
    case InventoryToken::RemoveAdsToken:
        // A positive amount sets the flag and zero or less clears it, so subtracting 1 clears it
        // whatever it was.
        profile.removeAds = amount > 0;
        SaveAndRedraw();
        return true;
    }
    Log::Error("Missing case for {0}", static_cast<int>(token));
    return false;
}

bool DefaultInventory::ChangeBalance(int& balance, std::int64_t amount) {
    // A balance of 5 refuses -8 but accepts -5, which leaves 0.
    if (amount < 0 && balance < -amount)
        return false;
    // The sum is made in 64 bits, so a gain past the largest `int` stops there instead of
    // wrapping.
    balance =
        static_cast<int>(std::clamp<std::int64_t>(balance + amount, 0, std::numeric_limits<int>::max()));
    SaveAndRedraw();
    return true;
}

void DefaultInventory::SaveAndRedraw() {
    _database.Save();
    Announce(EventId::UpdateUI);
}

/// A change is one step of a claim or a purchase: a listener's fault is reported, but must not stop the
/// caller before its other steps are booked.
void DefaultInventory::Announce(EventId eventId) {
    Guarded([&] { _generalEvents.Dispatch(eventId); });
}

} // namespace Game

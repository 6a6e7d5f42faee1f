#pragma once

#include "Game/Manager/Wallet/IInventory.h"

#include <cstdint>

namespace Game {

class IDatabaseManager;
class IGeneralEvents;
enum class EventId;

/// Keeps nothing of its own: all is in the saved profile. Its notices never throw, so that the caller's
/// operation is whole whatever a screen does with them.
class DefaultInventory final : public IInventory {
public:
    DefaultInventory(IDatabaseManager& database, IGeneralEvents& generalEvents)
        : _database(database), _generalEvents(generalEvents) {}

    bool AddToken(InventoryToken token, int amount) override { return Change(token, amount); }
    bool SubtractToken(InventoryToken token, int amount) override {
        return Change(token, -std::int64_t{amount});
    }

    bool IsMinerOwnedOrBorrowed(MinerTag tag) const override {
        return IsMinerOwned(tag) || IsMinerBorrowed(tag);
    }
    bool IsMinerBorrowed(MinerTag tag) const override;
    bool IsMinerOwned(MinerTag tag) const override;
    void AddMinerSkin(MinerTag tag) override;
    void ActiveMinerSkin(MinerTag tag) override;

    bool HasRemoveAdsToken() const override;

private:
    bool Change(InventoryToken token, std::int64_t amount);
    bool ChangeBalance(int& balance, std::int64_t amount);
    void SaveAndRedraw();
    void Announce(EventId eventId);

    IDatabaseManager& _database;
    IGeneralEvents& _generalEvents;
};

} // namespace Game

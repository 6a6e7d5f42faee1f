#pragma once

#include "Game/Configs/Enums.h"
#include "Game/Prelude.h"
#include "framework/IService.h"

namespace Game {

/// The entries of the wallet. `Gold` is gold bars; `RemoveAdsToken` is a flag, the others are counts.
VANTRELO_NAMED_ENUM(InventoryToken, Unknown, Ruby, Gold, LuckyTicket, Dynamite, RemoveAdsToken);

/// The player's wallet and skins. Every change is saved, and announced on the event bus.
class IInventory {
public:
    static constexpr ServiceAttribute Service{"IInventory"};

    virtual ~IInventory() = default;

    /// False, with nothing changed, if the balance does not cover a negative amount.
    virtual bool AddToken(InventoryToken token, int amount) = 0;
    virtual bool SubtractToken(InventoryToken token, int amount) = 0;

    virtual bool IsMinerOwnedOrBorrowed(MinerTag tag) const = 0;
    virtual bool IsMinerBorrowed(MinerTag tag) const = 0;
    virtual bool IsMinerOwned(MinerTag tag) const = 0;
    virtual void AddMinerSkin(MinerTag tag) = 0;
    /// Puts the skin in use, if it is owned or borrowed.
    virtual void ActiveMinerSkin(MinerTag tag) = 0;

    virtual bool HasRemoveAdsToken() const = 0;
};

} // namespace Game

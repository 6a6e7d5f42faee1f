#pragma once

#include "Game/Manager/Wallet/PurchasableDatabase.h"
#include "content/kit/Widgets.h"
#include "engine/scene/Prefab.h"

namespace Game {
class UiShowUpEffect;
}

namespace content {

/// A card for each of the catalogue's packs of gold bars, or of rubies, named "pack1" and so on.
std::vector<Prefab> PackCards(PurchasableCategory category);
Prefab MinerCard();
Prefab AppCard();

/// Lets a widget be faded in by a show-up group.
UiShowUpEffect& AddShowUp(GameObject& widget);
/// A list price on a paper tag, struck out.
Label& AddListPrice(GameObject& parent, std::string name, Spot spot);

} // namespace content

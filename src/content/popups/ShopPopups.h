/*
 * Declares the functions that return the shop and miner purchase popups.
 */
#pragma once

#include "content/Prelude.h"
#include "engine/scene/Prefab.h"

namespace content {

Prefab ShopPopup();
Prefab BuyMinerPopup();

} // namespace content

/*
 * Declares the functions that return the gift popups' prefabs.
 */
#pragma once

#include "content/Prelude.h"
#include "engine/scene/Prefab.h"

namespace content {

Prefab LuckyWheelPopup();
Prefab HourlyGiftPopup();
Prefab VipCardPopup();
Prefab OfferPopup();

} // namespace content

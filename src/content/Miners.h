#pragma once

#include "Game/GamePlay/MinerRenderer.h"
#include "Game/UI/Effects/Blips.h"
#include "content/kit/Widgets.h"

namespace content {

/// Every skin's two templates. They live as long as the engine.
const AssetsMiners& MinerTemplates();

// On a canvas the miner and his winch are about 170 x 190 at scale 1, and stand centred on the spot.

/// Empty until `SpawnMiner`.
MinerRendererUI& AddMinerRenderer(GameObject& parent, std::string name, Spot spot, float scale = 1);
/// An idling classic miner, for a screen that sets the skeleton's data itself.
SkeletonGraphic& AddMinerFigure(GameObject& parent, std::string name, Spot spot, float scale = 1);

/// The blips that stand for a figure's speech.
AudioTalking& AddVoice(GameObject& speaker);

} // namespace content

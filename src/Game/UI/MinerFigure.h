#pragma once

#include "Game/Manager/IManagerSpine.h"
#include "engine/animation/Skeleton.h"

namespace Game {

/// Gives `skeleton` the figure and the skin of that miner.
inline void DressAs(Skeleton& skeleton, MinerTag miner, const IManagerSpine& figures) {
    std::string skinName;
    const SkeletonData& data = figures.GetDataAsset(miner, skinName);
    skeleton.SetData(data, skinName);
}

} // namespace Game

/*
 * Shows one miner at a time, replacing the last. SpawnMiner leaves the choice of template list,
 * meshes or UI, to the derived class's FindPrefabByTag.
 */
#include "Game/GamePlay/MinerRenderer.h"

namespace Game {
namespace {

const Prefab* FindIn(const std::vector<AssetMinerData>& skins, MinerTag tag) {
    const auto found = std::ranges::find(skins, tag, &AssetMinerData::minerTag);
    // Points into the list itself, so it holds only until the list is changed or sorted.
    return found == skins.end() ? nullptr : &found->prefab;
}

} // namespace

void AssetsMiners::Sort() {
    std::ranges::sort(uis, {}, &AssetMinerData::minerTag);
    std::ranges::sort(meshes, {}, &AssetMinerData::minerTag);
}

void MinerRenderer::SpawnMiner(MinerTag tag) {
    if (miner)
        miner->Object().Destroy();
    // Cleared before the lookup, so that a throw leaves no reference to the destroyed miner.
    miner = nullptr;

    const Prefab* prefab = FindPrefabByTag(tag);
    if (!prefab)
        throw std::invalid_argument(fmt::format("Miner {} has no template", static_cast<int>(tag)));
    miner = Instantiate(*prefab, Object()).Get<AssetMinerPrefab>();
}

// Needs a spawned miner to step from. Past either end it wraps: of 5 miners, a step of 1 from
// index 4 gives 0, and -1 from 0 gives 4.
void MinerRenderer::TestNewCharacter(int step) {
    const int count = EnumCount<MinerTag>();
    const int index = static_cast<int>(miner->minerTag) + step;
    SpawnMiner(static_cast<MinerTag>(index < 0 ? count - 1 : index >= count ? 0 : index));
}

const Prefab* MinerRendererMesh::FindPrefabByTag(MinerTag tag) const {
    return FindIn(assetsMiners->meshes, tag);
}

const Prefab* MinerRendererUI::FindPrefabByTag(MinerTag tag) const {
    return FindIn(assetsMiners->uis, tag);
}

} // namespace Game

/*
 * Hands out prefabs by name and spawns the effects of a level. Initialize indexes the popups, and
 * RegisterLevels does the same for level templates when it is called; both lookups share one
 * helper that throws for a blank or unknown name. The spawn methods place a copy of an asset at a
 * position, some with an offset or a component to start. Destroy empties the assets and both
 * indexes.
 */
#include "Game/Manager/DefaultManagerPrefab.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/LevelEffects.h"
#include "engine/animation/Particles.h"
#include "engine/core/Text.h"

namespace Game {
namespace {

const Prefab& Lookup(const auto& prefabs, std::string_view name, const char* ifBlank, const char* ifUnknown) {
    // Trimming serves only to detect a blank name. The search uses the name as given, so one with
    // a leading space is not found.
    if (Trim(name).empty())
        throw std::invalid_argument(ifBlank);
    const auto found = prefabs.find(name);
    if (found == prefabs.end())
        throw std::invalid_argument(ifUnknown + std::string(name));
    // The reference points into the map and holds until Destroy clears it.
    return found->second;
}

} // namespace

Task<bool> DefaultManagerPrefab::Initialize() {
    for (const Prefab& popup : _assets.inputPopup.popupPrefabs) {
        if (popup.name.empty() || !popup.build) {
            Log::Error("Object is not a Popup.");
            break;
        }
        // The first popup of a name is kept, and a later one is passed over.
        _popups.try_emplace(popup.name, popup);
    }
    co_return true;
}

void DefaultManagerPrefab::Destroy() {
    _assets = {};
    _popups.clear();
    _levels.clear();
}

void DefaultManagerPrefab::RegisterLevels() {
    const std::vector<Prefab>& levels = _assets.inputLevels.levelPrefabs;
    // The first level of a name is kept and any other is logged.
    for (const Prefab& level : levels)
        if (!_levels.try_emplace(level.name, level).second)
            Log::Error("Conflict level {}", level.name);
    // Assumes one prefab for each pair of number and tag. With 3 tags and 31 prefabs, 31 / 3 gives
    // 10, so numbers 1 to 10 are checked with every tag. Gaps only cause a warning.
    for (std::size_t number = 1; number <= levels.size() / GameConfigs::LvTags.size(); ++number)
        for (const std::string_view tag : GameConfigs::LvTags)
            if (!_levels.contains(fmt::format(Names::LevelNameFormat, number, tag)))
                Log::Warning("Level {0} {1} not found.", number, tag);
}

const Prefab& DefaultManagerPrefab::GetPrefabPopup(std::string_view popupName) const {
    return Lookup(_popups, popupName, "Popup name is null or empty.", "I dont have popup ");
}

const Prefab& DefaultManagerPrefab::GetLevelPrefab(std::string_view levelName) const {
    return Lookup(_levels, levelName, "Level name is null or empty.", "I dont have level: ");
}

void DefaultManagerPrefab::SpawnDynamiteExplosion(Vec2 position) {
    Instantiate(_assets.dynamiteVfxPrefab, position);
}

ParticleSystem& DefaultManagerPrefab::SpawnTntExplosion(Vec2 position) {
    // The prefab must carry a ParticleSystem, since the result is dereferenced unchecked and
    // handed to the caller.
    return *Instantiate(_assets.tntVfxPrefab, position).Get<ParticleSystem>();
}

Sprite DefaultManagerPrefab::GetBackground(int mapIndex) const {
    return IsMapYellow(mapIndex) ? _assets.yellowBackground : _assets.brownBackground;
}

void DefaultManagerPrefab::SpawnMetalSpark(Vec2 position) {
    Instantiate(_assets.sparkVfxPrefab, position);
}

void DefaultManagerPrefab::SpawnSmoke(Vec2 position) {
    constexpr Effects::Offset offset = Effects::ItemSmokeOffset;
    // The offset moves the smoke in the plane, while its depth decides what it is drawn in front
    // of or behind.
    Instantiate(_assets.smokeVfxPrefab, position + offset.position).SetLocalDepth(offset.depth);
}

void DefaultManagerPrefab::SpawnDirt(Vec2 position) {
    Instantiate(_assets.dirtVfxPrefab, position);
}

void DefaultManagerPrefab::SpawnFlyingCharCoal(Vec2 position) {
    constexpr int pieces = 3;
    // All pieces start at the same spot, and each has its explosion started separately. The prefab
    // must carry a FlyingCharCoal.
    for (int i = 0; i < pieces; ++i)
        Instantiate(_assets.flyingCharCoal, position).Get<FlyingCharCoal>()->StartExplosion();
}

void DefaultManagerPrefab::CreateShadowFrom(const SpriteRenderer& cloneFrom, GameObject& container,
                                            int mapIndex) {
    // The shadow is a child of the container and not of the item, so it does not follow if the
    // item moves on its own.
    GameObject& object = container.AddChild("Shadow_" + cloneFrom.Object().Name());
    // Taken once, from where the item is now; call this after the item has been placed.
    object.SetPosition(cloneFrom.Object().Position() + Effects::ItemShadowOffset.position);
    object.SetLocalDepth(Effects::ItemShadowOffset.depth);
    auto& shadow = object.Add<SpriteRenderer>(cloneFrom.sprite);
    shadow.sortingLayer = cloneFrom.sortingLayer;
    // In the item's own layer, -1 puts the shadow beneath sprites of order 0 and above.
    shadow.sortingOrder = -1;
    shadow.material =
        IsMapYellow(mapIndex) ? _assets.itemShadow2DMaterialYellow : _assets.itemShadow2DMaterialBrown;
}

} // namespace Game

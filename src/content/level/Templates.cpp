/*
 * Puts together the level's prefabs and registers the data that levels are made from. Much of the
 * work is deferred: prefabs carry build functions, and a level's JSON files are read through a
 * stored function, while its "Meta.csv" is read as soon as `ShippedLevels` runs.
 * `BuildGeneratedLevel` serves both the generated level of the catalogue and the batch generator,
 * which differ in the component they use.
 */
#include "content/level/Templates.h"

#include "EditorComponents/CustomConvertLevelData.h"
#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Generator/GenerateLevelHandle.h"
#include "Game/GamePlay/LevelItemSpawn.h"
#include "Game/Manager/DefaultCheatManager.h"
#include "Game/Manager/DesignManager.h"
#include "Game/UI/AutoPlay.h"
#include "content/level/EffectTemplates.h"
#include "content/level/ItemTemplates.h"
#include "content/level/Parts.h"
#include "content/popups/Popups.h"
#include "engine/storage/Files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

void BuildDesignedLevel(GameObject& root) {
    root.SetLocalPosition(RopePivot);
    root.Add<LevelItemSpawn>();
}

/// The limits keep the largest nugget on screen, out of the resting hook's reach and above the dynamite
/// button.
template <class Generator>
void BuildGeneratedLevel(GameObject& root) {
    root.SetLocalPosition(RopePivot);
    auto& generator = root.Add<Generator>();
    // Made afresh for each generator that is built, apart from the set in the catalogue.
    generator.prefabsData = ItemTemplates();
    // The largest nugget has a radius of 0.53, so centred on this limit it reaches 2.42 + 0.53 =
    // 2.95, within the half width of 3.
    generator.leftLimitTrs = AddChildAt(root, "LeftLimit", {-2.42f, 0});
    generator.rightLimitTrs = AddChildAt(root, "RightLimit", {2.42f, 0});
    // Heights count from the axle at 2.76, so the top limit is at 0.71 in the world and the bottom
    // one at -3.24.
    generator.topLimitTrs = AddChildAt(root, "TopLimit", {0, -2.05f});
    generator.centerPositionTrs = AddChildAt(root, "Center", {0, -3.8f});
    generator.bottomLimitTrs = AddChildAt(root, "BottomLimit", {0, -6});
}

/// A file that cannot be read is logged, and counts as empty.
std::string ReadShipped(const fs::path& path) try {
    // An empty result becomes an empty text without a log entry; only an exception reaches the
    // handler below.
    return ReadFile(path).value_or("");
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return {};
}

std::vector<std::string> ReadLevelFiles(const fs::path& folder) {
    // By name, since the disk's order differs from one machine to the next.
    std::error_code error;
    // With `error` passed in, a folder that cannot be opened gives no paths instead of throwing.
    // The set sorts names as text, so "10.json" comes before "2.json".
    const std::set<fs::path> paths(fs::directory_iterator(folder, error), {});
    std::vector<std::string> texts;
    for (const fs::path& path : paths)
        if (path.extension() == ".json")
            texts.push_back(ReadShipped(path));
    return texts;
}

AssetsLevelDesign ShippedLevels() {
    AssetsLevelDesign levels;
    // The bound is inclusive and one past `LvMax`: limits of 1 and 3 would give the levels 1 to 4.
    for (int level = GameConfigs::LvMin; level <= GameConfigs::LvMax + 1; ++level) {
        const fs::path folder = Resources::AssetDir() / "levels" / Names::GetFolderLevel(level);
        // `folder` is captured by value, since the function outlives this pass of the loop.
        levels.list.push_back(
            {level, [folder] { return ReadLevelFiles(folder); }, ReadShipped(folder / "Meta.csv")});
    }
    return levels;
}

AssetsDesignRandomLevel DesignTables() {
    // A table that is not found counts as an empty text.
    const auto table = [](std::string_view name) {
        return Resources::Text(fmt::format("{}/{}", DesignPath::AutoRandomLevelDesignPath, name))
            .value_or("");
    };
    return {table("goodItems"), table("harmfulItems"), table("general")};
}

} // namespace

AssetsPrefab TemplateCatalogue() {
    // Designated initialisers must keep the order in which `AssetsPrefab` declares its members, or
    // this does not compile.
    AssetsPrefab assets{.inputPopup = {PopupTemplates()},
                        .levelGenerate = {"Level", BuildDesignedLevel},
                        .levelAutoGenerate = {"GeneratedLevel", BuildGeneratedLevel<GenerateLevelManager>},
                        .itemPrefabs = ItemTemplates(),
                        .yellowBackground = Sprite("backdrops/level-yellow"),
                        .brownBackground = Sprite("backdrops/level-brown"),
                        .itemShadow2DMaterialBrown = {.tint = Color::Hex(0x1e0f08, 0.4f)},
                        .itemShadow2DMaterialYellow = {.tint = Color::Hex(0x3a1c08, 0.35f)}};
    AddEffectTemplates(assets);
    return assets;
}

Prefab BatchGeneratorTemplate() {
    return {"BatchGenerator", [](GameObject& root) {
                BuildGeneratedLevel<GenerateLevelHandle>(root);
                root.Add<LevelItemsSpawner>();
            }};
}

// Hands over functions rather than finished data, so this call does not itself read any level
// file.
void RegisterLevelData() {
    Resources::Register(DefaultCheatManager::AutoPlayPrefabPath,
                        [] { return Prefab{"AutoPlay", [](GameObject& root) { root.Add<AutoPlay>(); }}; });
    Resources::Register(DesignPath::DefaultDataPath, ShippedLevels);
    Resources::Register(DesignPath::AutoRandomLevelDesignPath, DesignTables);
}

} // namespace content

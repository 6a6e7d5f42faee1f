/*
 * Measures every layout file in the shipped level folders against the screen, the claw's swing,
 * the other items and the level's goal. The constructor boots the game, instantiates each item
 * template once to fill kinds with a size and a value per tag, and then parses the layouts into
 * shipped. Two tests walk shipped with those measures. The third checks that the default remote
 * config and the Meta.csv files list the same layouts for the designed levels, and that no layout
 * file is missing from its table.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Items/ItemBase.h"
#include "Game/Manager/LevelFile.h"
#include "content/level/ItemTemplates.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Files.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

namespace fs = std::filesystem;

/// The picture, measured from the rope's pivot on the reference screen; a narrower one scales the level.
constexpr float HalfWidth = 3;
// Heights grow upwards from the pivot, so whatever hangs below it has a negative y.
constexpr float Bottom = -7.56f;
/// Where the resting claw could touch an item on the narrowest screen.
constexpr float ClearOfHook = 1.5f;
constexpr float SwingDegrees = 70;
/// How far out a mouse's middle may walk and the mouse still be seen whole.
constexpr float MouseSide = 2.7f;

struct Kind {
    /// Of a circle round the collider.
    float radius = 0;
    // Zero for an item that is not a good one, so that it adds nothing to a layout's worth.
    int value = 0;
};

struct Shipped {
    std::string file;
    // LvMax + 1 marks a layout from the folder that follows the designed levels.
    int level = 0;
    ItemDataLevel layout;
};

// Projects the point onto the line and clamps to the ends. For the point (0, -2) and the segment
// from (-1, -3) to (1, -3), t is 2 / 4 = 0.5, the nearest spot is (0, -3) and the distance is 1. A
// segment of no length takes t = 0, which avoids dividing by zero and gives the distance to a.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t =
        glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0;
    return glm::distance(point, a + ab * t);
}

/// Cheap checks of every shipped layout: what the level maker's full check plays, it only measures.
class ShippedLevelsTest : public support::GameTest {
protected:
    /// The item templates, as the game builds them.
    ShippedLevelsTest() {
        // Has to be set before Start, which boots the game.
        options.boot.cloud = "off";
        Start();
        Drive().Until("SceneGame");
        GameObject& bench = Scenes::Root().AddChild("Bench");
        for (const auto& [tag, prefab] : content::ItemTemplates().data) {
            const ItemBase& item = *Instantiate(prefab, bench).Get<ItemBase>();
            const Vec2 extents = item.GetCollider()->Bounds().Extents();
            // A circle's extents are its radius already. Any other shape takes the half diagonal
            // of its bounds, so extents of 0.3 and 0.4 give 0.5, which covers the corners.
            const bool round = static_cast<bool>(item.GetCollider().As<CircleCollider>());
            kinds[tag] = {round ? std::max(extents.x, extents.y) : glm::length(extents),
                          ItemHelper::IsGoodItem(tag) ? item.GetValue() : 0};
        }
        for (int level = GameConfigs::LvMin; level <= GameConfigs::LvMax + 1; ++level) {
            const fs::path folder = Resources::AssetDir() / "levels" / Names::GetFolderLevel(level);
            // Directory order is unspecified, so the set sorts the paths and failures are reported
            // in a stable order. A folder that does not exist throws here and fails the test.
            for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {}))
                if (file.extension() == ".json")
                    shipped.push_back(
                        {file.stem().string(), level, ItemDataLevel::Parse(ReadFile(file).value())});
        }
    }

    // Returns the names in the order of the rows and keeps duplicates, because the callers check
    // that the last row repeats an earlier one.
    static std::vector<std::string> MetaNames(int level, std::optional<int> difficulty = {}) {
        const fs::path meta = Resources::AssetDir() / "levels" / Names::GetFolderLevel(level) / "Meta.csv";
        std::vector<std::string> names;
        // Has to outlive the loop, since the lines and fields are views into it. The names are
        // copied out before it goes.
        const std::string text = ReadFile(meta).value();
        for (const std::string_view line : Split(text, '\n') | std::views::drop(1)) {
            const std::vector<std::string_view> fields = Split(line, ',');
            // Demanding three fields also drops the empty piece after a final newline.
            if (fields.size() == 3 && (!difficulty || ParseNumber<int>(fields[1]) == difficulty))
                names.emplace_back(fields[0]);
        }
        return names;
    }

    std::map<ItemTag, Kind> kinds;
    std::vector<Shipped> shipped;
};

TEST_F(ShippedLevelsTest, EveryItemLiesOnScreenWithinTheSwingAndClearOfTheOthers) {
    // Without a minimum, a folder walk that found next to nothing would let the loops below pass
    // unnoticed.
    ASSERT_GE(shipped.size(), 60u);
    for (const auto& [file, level, layout] : shipped) {
        const std::vector<ItemData>& items = layout.items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ItemTag tag = items[i].GetItemTag();
            // Comes before the lookup, because operator[] would insert an unknown tag with radius
            // 0 and the measurements would then judge a mere point.
            ASSERT_TRUE(kinds.contains(tag)) << file << ": " << items[i].itemTag;
            const float r = kinds[tag].radius;
            const Vec2 p = items[i].position;
            EXPECT_LE(std::abs(p.x) + r, HalfWidth) << file << " item " << i;
            EXPECT_GE(p.y - r, Bottom) << file << " item " << i;
            // An item at (0, -2) with radius 0.4 leaves 1.6 and passes; with radius 0.6 it leaves
            // 1.4 and fails.
            EXPECT_GE(glm::length(p) - r, ClearOfHook) << file << " item " << i;
            // The angle is taken from straight down: (2, -1) lies at about 63 degrees and passes,
            // (3, -1) at about 72 and fails.
            EXPECT_LE(Degrees(std::atan2(std::abs(p.x), -p.y)), SwingDegrees) << file << " item " << i;
            // Both ends of the walk are checked for a mouse, and as the walk is a straight line,
            // everything between them is then within the limit too.
            const Vec2 end = items[i].endPoint.value_or(p);
            if (ItemHelper::IsMouse(tag))
                EXPECT_LE(std::max(std::abs(p.x), std::abs(end.x)), MouseSide) << file << " item " << i;
            for (std::size_t j = 0; j < i; ++j) {
                // Two mice are not compared, because the gap below is measured from an item that
                // stands still.
                const ItemTag other = items[j].GetItemTag();
                if (ItemHelper::IsMouse(tag) && ItemHelper::IsMouse(other))
                    continue;
                // Dereferencing endPoint relies on ItemDataLevel::Parse, which refuses a Mouse
                // without one.
                const Vec2 q = items[j].position;
                // A mouse walks through nothing.
                const float gap = ItemHelper::IsMouse(tag)     ? DistanceToSegment(q, p, end)
                                  : ItemHelper::IsMouse(other) ? DistanceToSegment(p, q, *items[j].endPoint)
                                                               : glm::distance(p, q);
                // Circles of radius 0.5 and 0.4 may have their middles 1.0 apart, but not 0.8.
                EXPECT_GE(gap, r + kinds[other].radius)
                    << file << ": items " << j << " and " << i << " overlap";
            }
        }
    }
}

TEST_F(ShippedLevelsTest, EveryLayoutHoldsMoreThanItsGoalIncrease) {
    for (const auto& [file, level, layout] : shipped) {
        int worth = 0;
        for (const ItemData& item : layout.items)
            worth += kinds[item.GetItemTag()].value;
        // Layouts past the designed levels are held to the goal of LvMax, since the index is
        // capped there.
        EXPECT_GT(worth,
                  GameConfigs::LvGoalsNeed[static_cast<std::size_t>(std::min(level, GameConfigs::LvMax))])
            << file;
    }
}

TEST_F(ShippedLevelsTest, EveryLayoutCanBeDrawn) {
    const nlohmann::json remote =
        nlohmann::json::parse(ReadFile(Resources::AssetDir() / "Data/RemoteConfigDefault.json").value());
    EXPECT_EQ(remote.at("generate_level_runtime"), false);
    for (int level = GameConfigs::LvMin; level <= GameConfigs::LvMax; ++level) {
        const std::string entry = remote.at(fmt::format("level_{}", level)).get<std::string>();
        std::vector<std::string> named;
        for (const std::string_view name : Split(entry, '-'))
            named.emplace_back(name);
        // The last name is never drawn: it repeats one that is.
        const std::set<std::string> drawn(named.begin(), named.end() - 1);
        // With a-b-c-a the names drawn are a, b and c, so the closing a costs nothing. With a-b-c
        // the layout c would never be seen.
        EXPECT_TRUE(drawn.contains(named.back())) << level;
        const std::vector<std::string> names = MetaNames(level);
        // Compared as sets, so order and repeats may differ, but a layout added to the config or
        // to the table alone fails here.
        EXPECT_EQ(drawn, std::set<std::string>(names.begin(), names.end())) << level;
        EXPECT_THAT(std::vector(names.begin(), names.end() - 1), testing::Contains(names.back())) << level;
        EXPECT_GE(drawn.size(), 6u) << level;
    }
    // Past the designed levels the rows are taken per difficulty, so each difficulty needs its own
    // choice of layouts and its own repeated last row.
    for (int difficulty = 3; difficulty <= 11; ++difficulty) {
        const std::vector<std::string> names = MetaNames(GameConfigs::LvMax + 1, difficulty);
        EXPECT_GE(std::set<std::string>(names.begin(), names.end()).size(), 3u) << difficulty;
        EXPECT_THAT(std::vector(names.begin(), names.end() - 1), testing::Contains(names.back()))
            << difficulty;
    }
    for (const auto& [file, level, layout] : shipped)
        EXPECT_THAT(MetaNames(level), testing::Contains(file));
}

} // namespace
} // namespace Game

/*
 * Feeds arbitrary text into the tables of the level generator. The lines of the input become
 * cells, the cells become three JSON tables, and the design manager loads these through the
 * resource system. The numbers read have to be finite, and the generator may refuse a design with
 * a runtime error; another exception or an abort is reported as a finding.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/GamePlay/Generator/GeneratorDesign.h"
#include "Game/Manager/DesignManager.h"
#include "engine/Scene.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace {

using namespace Game;

// Stands for the random level, whose column has a name in place of a number.
constexpr int RandomLevel = GameConfigs::LvMax + 1;

/// The rows that the generator needs, in the order in which the input's lines give their cells.
constexpr std::string_view GoodRows[] = {"Gold50", "Diamond"};
constexpr std::string_view HarmfulRows[] = {"Rock"};
constexpr std::string_view GeneralRows[] = {"TotalMoney", "Distance_Good_Items_Character",
                                            "Distance_Harmer_Items_Character", "Distance_Items",
                                            "TotalHarmful"};

// One engine serves the whole run, and its log is silenced.
engine::Engine& QuietEngine() {
    static engine::Engine engine({.log = [](engine::LogLevel, std::string_view) {}});
    return engine;
}

/// A table whose every level has the same cell in a row.
std::string Table(std::span<const std::string_view> rows, std::vector<std::string_view>& cells) {
    nlohmann::json table = nlohmann::json::array();
    for (const std::string_view name : rows) {
        nlohmann::json row = {{"ItemTag", name}};
        const std::string_view cell = cells.empty() ? "" : cells.front();
        if (!cells.empty())
            cells.erase(cells.begin());
        for (int level = GameConfigs::LvMin; level <= RandomLevel; ++level)
            row[level == RandomLevel ? "LevelRandom" : fmt::format("Level{}", level)] = cell;
        table.push_back(row);
    }
    // The input may not be valid UTF-8, on which dump throws by default; replacing the bad bytes
    // lets the table through.
    return table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Null means that there are no rows for the level, which is allowed.
void RequireFinite(const std::vector<ItemGenerate>* rows) {
    if (rows)
        for (const ItemGenerate& row : *rows)
            if (!std::isfinite(row.Min) || !std::isfinite(row.Max) || !std::isfinite(row.Offset))
                std::abort();
}

} // namespace

/// Each line is a cell; a bad one drops its table, and the generator copes with whatever is read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietEngine();
    std::vector<std::string_view> cells = engine::Split({reinterpret_cast<const char*>(data), size}, '\n');
    AssetsDesignRandomLevel tables;
    tables.goodItems = Table(GoodRows, cells);
    tables.harmfulItems = Table(HarmfulRows, cells);
    tables.general = Table(GeneralRows, cells);
    // Captured by value, as the loader may outlast this call.
    engine::Resources::Register(DesignPath::AutoRandomLevelDesignPath, [tables] { return tables; });

    DesignManager design;
    design.LoadDesignRandomLevel();
    for (const int level : {GameConfigs::LvMin, RandomLevel}) {
        RequireFinite(design.GetGoodItemDesign(level));
        RequireFinite(design.GetHarmerItemDesign(level));
        RequireFinite(design.GetGeneralItemDesign(level));
        // Inside the loop, so that a refusal at the first level still lets the random one run.
        try {
            GeneratorDesign generator(design, level);
            generator.SetDifficulty(level + 40);
            const auto none = [](ItemTag) { return 0; };
            generator.GetRandomGoodItemTag(none);
            generator.GetRandomHarmfulItemTag(none);
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}

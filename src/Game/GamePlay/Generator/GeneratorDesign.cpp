/*
 * Turns the design tables of a level into draws of item tags and a few general numbers. The
 * constructor filters both item lists and looks up the general rows. SetDifficulty then moves the
 * ends of these rows, and the draws read the moved ends as cumulative percentages. The rows are
 * pointers into the design manager's vectors, so those vectors must neither grow nor be replaced
 * while this object is in use.
 */
#include "Game/GamePlay/Generator/GeneratorDesign.h"

#include "Game/Configs/GameConfigs.h"
#include "engine/core/Random.h"

#include <span>

namespace Game {
namespace {

using Rows = std::span<ItemGenerate* const>;
/// The number of a row that the ramp moves: `Min` rises, `Max` falls.
using End = float ItemGenerate::*;

std::vector<ItemGenerate>& Require(std::vector<ItemGenerate>* table, int level) {
    if (!table)
        throw std::runtime_error(fmt::format("Level {} lacks a design table", level));
    return *table;
}

// Leaves out rows that could not be placed or have no threshold. The table's order is kept,
// because RowFor reads the thresholds as ascending.
std::vector<ItemGenerate*> UsableRows(std::vector<ItemGenerate>& table) {
    std::vector<ItemGenerate*> rows;
    for (ItemGenerate& row : table)
        if (row.Limit > 0 && (row.Min > 0 || row.Max > 0))
            rows.push_back(&row);
    return rows;
}

ItemGenerate* RowNamed(std::vector<ItemGenerate>& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &ItemGenerate::ItemTag);
    if (found == table.end())
        throw std::runtime_error(fmt::format("The general design table lacks the row {}", name));
    return &*found;
}

/// Moves one end of the row towards the other, and tells whether they have met.
bool Narrow(ItemGenerate& row, End end, float steps) {
    // With Min 10, Max 40, Offset 5 and 2 steps, Min rises to 20, or Max falls to 30. Neither
    // passes the other end.
    const float change = end == &ItemGenerate::Min ? row.Offset * steps : -row.Offset * steps;
    row.*end =
        end == &ItemGenerate::Min ? std::min(row.Min + change, row.Max) : std::max(row.Max + change, row.Min);
    return row.Min == row.Max;
}

/// Spends the steps on the thresholds, from the last but one upwards.
void RampRows(Rows rows, End threshold, float steps) {
    // The last of several rows is skipped because RowFor never reads its threshold: it takes
    // whatever the others leave.
    for (ItemGenerate* row : rows | std::views::reverse | std::views::drop(1)) {
        // Measured before Narrow closes it. A row from 30 to 40 with Offset 5 uses up 2 steps, so
        // of 3 steps one is left for the row before it.
        const float room = row->Max - row->Min;
        if (!Narrow(*row, threshold, steps))
            return;
        if (row->Offset != 0)
            steps -= std::ceil(room / row->Offset);
    }
}

/// Null if the roll misses an only row.
const ItemGenerate* RowFor(float roll, Rows rows, End threshold) {
    if (roll <= rows.front()->*threshold)
        return rows.front();
    // With thresholds 10, 30 and 60, a roll of 20 gives the second row, 30 still the second, and
    // 45 the third.
    for (std::size_t i = rows.size() - 1; i > 0; --i)
        if (rows[i - 1]->*threshold < roll)
            return rows[i];
    return nullptr;
}

std::optional<ItemTag> DrawTag(Rows rows, End threshold, const GeneratorDesign::Census& placed) {
    if (rows.empty())
        throw std::runtime_error("A design table has no item to draw");
    for (int attempt = 0; attempt < GeneratorDesign::MaxAttempts; ++attempt) {
        const ItemGenerate* row = RowFor(static_cast<float>(Random::Range(0, 100)), rows, threshold);
        if (!row)
            continue;
        // A name that is no ItemTag is counted and returned as Hook.
        const ItemTag tag = ParseEnum<ItemTag>(row->ItemTag).value_or(ItemTag::Hook);
        if (placed(tag) < row->Limit)
            return tag;
    }
    // Reached when every attempt missed or hit a full kind. The callers then supply a fixed tag,
    // which is not checked against a Limit.
    return std::nullopt;
}

} // namespace

GeneratorDesign::GeneratorDesign(IDesignManager& designManager, int level)
    : _listGoodItem(UsableRows(Require(designManager.GetGoodItemDesign(level), level))),
      _listHarmfulItem(UsableRows(Require(designManager.GetHarmerItemDesign(level), level))) {
    std::vector<ItemGenerate>& general = Require(designManager.GetGeneralItemDesign(level), level);
    _targetRandom = RowNamed(general, "TotalMoney");
    _posRandomGoodItem = RowNamed(general, "Distance_Good_Items_Character");
    _posRandomHarmfulItem = RowNamed(general, "Distance_Harmer_Items_Character");
    _distanceItems = RowNamed(general, "Distance_Items");
    _harmfulTotal = RowNamed(general, "TotalHarmful");
}

void GeneratorDesign::SetDifficulty(int level) {
    // Three levels above LvMax give 3 steps. Calling this again on the same rows adds to the
    // earlier ramp.
    const auto steps = static_cast<float>(level - GameConfigs::LvMax);
    RampRows(_listGoodItem, &ItemGenerate::Min, steps);
    RampRows(_listHarmfulItem, &ItemGenerate::Max, steps);
    // A general row is kept within its range, so it never gets easier.
    const float forward = std::max(steps, 0.f);
    // The end that moves must be the one that the accessors read: Min for these two, Max for
    // GoodPercentTop and Spacing below.
    for (ItemGenerate* row : {_posRandomHarmfulItem, _harmfulTotal})
        Narrow(*row, &ItemGenerate::Min, forward);
    for (ItemGenerate* row : {_posRandomGoodItem, _distanceItems, _targetRandom})
        Narrow(*row, &ItemGenerate::Max, forward);
}

ItemTag GeneratorDesign::GetRandomGoodItemTag(const Census& placed) const {
    return DrawTag(_listGoodItem, &ItemGenerate::Min, placed).value_or(ItemTag::MouseDiamond);
}

ItemTag GeneratorDesign::GetRandomHarmfulItemTag(const Census& placed) const {
    return DrawTag(_listHarmfulItem, &ItemGenerate::Max, placed).value_or(ItemTag::Mouse);
}

} // namespace Game

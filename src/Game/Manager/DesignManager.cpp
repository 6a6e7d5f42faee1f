/*
 * Serves the shipped layouts and the level generator's tables, and files newly made layouts on
 * disk. Initialize keys the designs by folder name; a request opens its folder, draws a layout of
 * the wanted difficulty and remembers it as the current level. A folder without usable levels
 * gives way to the random one. The tables are parsed from JSON into a list of rows per folder,
 * which callers get by pointer. Filing works on files alone and touches none of this state.
 */
#include "Game/Manager/DesignManager.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/Helper/GameLib.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

// One past the last level: it names the random folder and, in the tables, the column
// "LevelRandom".
constexpr int RandomLevel = GameConfigs::LvMax + 1;

float ParseFinite(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return *number;
}

/// A cell reads "min-max,offset,limit".
ItemGenerate ParseCell(const std::string& rowName, std::string_view cell) {
    if (cell.empty())
        return {};
    // "10-20,5,3" gives Min 10, Max 20, Offset 5 and Limit 3. A missing field throws from `at`, a
    // bad number from the calls below, and ParseTable then gives up the whole table.
    const std::vector<std::string_view> fields = Split(cell, ',');
    const std::vector<std::string_view> range = Split(fields.at(0), '-');
    return {.ItemTag = rowName,
            .Max = ParseFinite(range.at(1)),
            .Min = ParseFinite(range.at(0)),
            .Offset = ParseFinite(fields.at(1)),
            .Limit = ParseNumber<int>(fields.at(2)).value()};
}

/// A row of a design table: its name, and a cell for each folder.
struct DesignAutoGenerateLevel {
    const nlohmann::json& row;

    std::string Text(const std::string& key) const {
        const auto found = row.find(key);
        return found == row.end() || found->is_null() ? "" : found->get<std::string>();
    }

    ItemGenerate Cell(int level) const {
        return ParseCell(Text("ItemTag"),
                         Text(level == RandomLevel ? "LevelRandom" : fmt::format("Level{}", level)));
    }
};

std::map<std::string, std::vector<ItemGenerate>> ParseTable(const std::string& json) try {
    std::map<std::string, std::vector<ItemGenerate>> table;
    if (Trim(json).empty())
        return table;
    // Each row adds an entry to every folder's list, even for an empty cell, so a row has the same
    // index in all lists.
    for (const nlohmann::json& row : nlohmann::json::parse(json))
        for (int level = GameConfigs::LvMin; level <= RandomLevel; ++level)
            table[Names::GetFolderLevel(level)].push_back(DesignAutoGenerateLevel{row}.Cell(level));
    return table;
} catch (const std::exception& error) {
    // The rows parsed so far are dropped too: a table is taken whole or left empty.
    Log::Error("Skipped a bad design table: {}", error.what());
    return {};
}

std::vector<ItemGenerate>* RowsOf(auto& table, int level, std::string_view ifMissing) {
    const auto found = table.find(Names::GetFolderLevel(level));
    if (found != table.end())
        return &found->second;
    Log::Write(LogLevel::Error, fmt::format(fmt::runtime(ifMissing), level));
    return nullptr;
}

std::filesystem::path FiledFolder(int level) {
    return std::filesystem::path(DesignPath::NewSaveRandomLevelDataPath) / Names::GetFolderLevel(level);
}

} // namespace

Task<bool> DesignManager::Initialize() {
    ResolveInjection(*this);
    if (const auto* assets = Resources::Find<AssetsLevelDesign>(DesignPath::DefaultDataPath))
        for (const AssetDesign& design : assets->list)
            _designs[Names::GetFolderLevel(design.level)] = design;
    LoadDesignRandomLevel();
    co_return true;
}

DesignLevel DesignManager::GetDesignLevel(int level, int difficult) {
    return GetDesignLevel(Names::GetFolderLevel(level), difficult);
}

DesignLevel DesignManager::GetDesignLevel(const std::string& folderName, int difficult) {
    if (_designs.empty()) {
        _currentLevel = nullptr;
        return {};
    }
    const LevelFolder* folder = Open(folderName);
    if (!folder) {
        const std::string random = Names::GetFolderLevel(RandomLevel);
        // The random folder is the last resort. If it is the one that failed, the search ends here
        // instead of calling itself forever.
        return folderName == random ? DesignLevel() : GetDesignLevel(random, difficult);
    }
    const LevelFolder::Difficulty* entry = folder->Find(difficult);
    if (!entry && _cheatData->IsNotLoadRandom())
        return {};
    // An entry of another difficulty may be drawn, so the result carries the drawn one, not the
    // one asked for. Open has made sure that the list is not empty.
    const LevelFolder::Difficulty drawn = entry ? *entry : GameLib::RandomList(folder->Meta());
    _currentLevel = &folder->Level(GameLib::RandomElement(drawn.names));
    _currentFolder = folderName;
    return {drawn.difficulty, _currentLevel};
}

const LevelFolder* DesignManager::Open(const std::string& folderName) {
    const auto design = _designs.find(folderName);
    if (design == _designs.end())
        return nullptr;
    // Built on the first request only. Map nodes stay put, so `_currentLevel` can point into one
    // folder while others are added.
    const LevelFolder& folder = _folders.try_emplace(folderName, design->second).first->second;
    return folder.Meta().empty() ? nullptr : &folder;
}

void DesignManager::RateAndSave(int point, int goldValue, const std::string& fileName, int level) {
    namespace fs = std::filesystem;
    if (const std::optional<std::string> filed = FiledAs(fileName, level))
        throw std::runtime_error(fmt::format("{} is filed already, as {}", fileName, *filed));
    const std::string folder = Names::GetFolderLevel(level);
    const fs::path source = fs::path(DesignPath::OldSaveRandomLevelDataPath) / folder / (fileName + ".json");
    const fs::path target = FiledFolder(level);
    // "map7" rated 4 becomes "map7.4", and its file "map7.4.json". FiledAs relies on this form.
    const std::string key = fmt::format("{0}.{1}", fileName, point);
    fs::create_directories(target);
    if (fs::exists(source))
        fs::rename(source, target / (key + ".json"));

    // A new table starts with its header. The line break is added where it is missing, or the new
    // row would run on from the last one.
    std::string meta = ReadFile(target / "Meta.csv").value_or("file_Name,difficulty,gold_value");
    if (!meta.ends_with('\n'))
        meta += '\n';
    ReplaceFile(target / "Meta.csv", meta + fmt::format("{0},{1},{2}\n", key, point, goldValue));
}

std::set<std::string> DesignManager::FiledKeys(int level) {
    const std::filesystem::path folder = FiledFolder(level);
    std::set<std::string> keys;
    const std::string meta = ReadFile(folder / "Meta.csv").value_or("");
    for (const std::string_view line : Split(meta, '\n') | std::views::drop(1))
        if (const std::string_view key = Trim(Split(line, ',').front()); !key.empty())
            keys.emplace(key);
    // With the error code, a folder that does not exist yet counts as empty instead of throwing.
    // The files are read as well as the table, so a layout that was moved but not entered is still
    // found.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
        if (file.path().extension() == ".json")
            keys.insert(file.path().stem().string());
    return keys;
}

std::optional<std::string> DesignManager::FiledAs(const std::string& fileName, int level) {
    // The dot keeps names apart: "map7" matches "map7.4" but not "map70.4".
    for (const std::string& key : FiledKeys(level))
        if (key == fileName || key.starts_with(fileName + '.'))
            return key;
    return std::nullopt;
}

void DesignManager::LoadDesignRandomLevel() {
    const auto* assets = Resources::Find<AssetsDesignRandomLevel>(DesignPath::AutoRandomLevelDesignPath);
    if (!assets)
        return;
    // Each load replaces the tables, which drops changes made to the rows in place and ends the
    // pointers that the getters gave out.
    _good = ParseTable(assets->goodItems);
    _harmful = ParseTable(assets->harmfulItems);
    _general = ParseTable(assets->general);
}

std::vector<ItemGenerate>* DesignManager::GetGoodItemDesign(int level) {
    return RowsOf(_good, level, "Design GoodItemList [{0}] is null");
}

std::vector<ItemGenerate>* DesignManager::GetHarmerItemDesign(int level) {
    return RowsOf(_harmful, level, "Design HarmfulItemList [{0}] is null");
}

std::vector<ItemGenerate>* DesignManager::GetGeneralItemDesign(int level) {
    return RowsOf(_general, level, "Design generals [{0}] is null");
}

} // namespace Game

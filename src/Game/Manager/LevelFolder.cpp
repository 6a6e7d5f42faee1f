/*
 * Reads a folder of levels into two matching tables: names grouped by difficulty, and parsed
 * levels by name. The constructor needs its order: the meta lines come first, because `AddLevel`
 * builds a level's key from the difficulty found there, and names are checked against the levels
 * once all are in. Afterwards each name in `_meta` has an entry in `_levels`.
 */
#include "Game/Manager/LevelFolder.h"

#include "Game/Configs/Names.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game {
namespace {

/// "level3.7" for "level3.7.2".
std::string_view ReducedName(std::string_view fileName) {
    // With fewer than two dots the whole name stays: for "level3" the inner search gives `npos`,
    // the sum wraps to 0, and the outer search finds nothing either.
    return fileName.substr(0, fileName.find('.', fileName.find('.') + 1));
}

} // namespace

LevelFolder::LevelFolder(const AssetDesign& design) : _name(Names::GetFolderLevel(design.level)) {
    const std::vector<std::string_view> lines = Split(design.meta, '\n');
    // The first line holds the column headings.
    for (const std::string_view line : lines | std::views::drop(1))
        if (!Trim(line).empty())
            AddMetaLine(Trim(line));
    for (const std::string& json : design.datas())
        AddLevel(json);
    DropNamesWithoutFile();
}

const LevelFolder::Difficulty* LevelFolder::Find(int difficulty) const {
    const auto found = std::ranges::find(_meta, difficulty, &Difficulty::difficulty);
    return found == _meta.end() ? nullptr : &*found;
}

void LevelFolder::AddMetaLine(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, ',');
    const std::optional<int> difficulty = fields.size() < 2 ? std::nullopt : ParseNumber<int>(fields[1]);
    if (!difficulty || fields[0].find('.') == std::string_view::npos)
        return Log::Error("Skipped a bad line in the meta table of {}: {}", _name, line);
    if (!Find(*difficulty))
        _meta.push_back({.difficulty = *difficulty});
    std::ranges::find(_meta, *difficulty, &Difficulty::difficulty)->names.emplace_back(fields[0]);
}

void LevelFolder::AddLevel(const std::string& json) {
    try {
        ItemDataLevel level = ItemDataLevel::Parse(json);
        // A file named "level3.7", listed as "level3.7.2" with difficulty 2, gets the key
        // "level3.7.2", just as the table spells it.
        const std::string key = fmt::format("{0}.{1}", level.name, DifficultyOf(level.name));
        // The first level with a key wins; `try_emplace` leaves the later one unused.
        if (!_levels.try_emplace(key, std::move(level)).second)
            Log::Error("Skipped a second {} in {}", key, _name);
    } catch (const std::exception& error) {
        Log::Error("Skipped a bad level file in {}: {}", _name, error.what());
    }
}

// 0 if the table does not list the level; if several difficulties do, the last in `_meta` wins.
int LevelFolder::DifficultyOf(const std::string& levelName) const {
    int last = 0;
    for (const Difficulty& entry : _meta)
        if (std::ranges::count(entry.names, std::string_view(levelName), ReducedName) > 0)
            last = entry.difficulty;
    return last;
}

void LevelFolder::DropNamesWithoutFile() {
    for (Difficulty& entry : _meta)
        std::erase_if(entry.names, [this](const std::string& name) {
            if (!_levels.contains(name))
                Log::Error("Skipped {} in {}: it has no level file", name, _name);
            return !_levels.contains(name);
        });
    // Keeps the promise that `names` is never empty.
    std::erase_if(_meta, [](const Difficulty& entry) { return entry.names.empty(); });
}

} // namespace Game

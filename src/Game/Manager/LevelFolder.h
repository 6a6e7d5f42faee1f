#pragma once

#include "Game/Manager/LevelFile.h"

#include <functional>
#include <map>

namespace Game {

/// One folder of shipped levels.
struct AssetDesign {
    /// Any level past the designed ones stands for the folder "Random".
    int level = 0;
    /// Reads the level files. There may be hundreds, so it is not called until one is needed.
    std::function<std::vector<std::string>()> datas;
    /// The table that gives each level its difficulty.
    std::string meta;
};

struct AssetsLevelDesign {
    std::vector<AssetDesign> list;
};

/// A folder once it has been read. Bad lines and files, and names without a file, are logged and left out.
class LevelFolder {
public:
    struct Difficulty {
        int difficulty = 0;
        /// Never empty.
        std::vector<std::string> names;
    };

    explicit LevelFolder(const AssetDesign& design);

    /// In the order of the meta table.
    const std::vector<Difficulty>& Meta() const { return _meta; }
    /// Null if no level has it.
    const Difficulty* Find(int difficulty) const;
    const ItemDataLevel& Level(const std::string& name) const { return _levels.at(name); }

private:
    void AddMetaLine(std::string_view line);
    void AddLevel(const std::string& json);
    int DifficultyOf(const std::string& levelName) const;
    void DropNamesWithoutFile();

    std::string _name;
    std::vector<Difficulty> _meta;
    std::map<std::string, ItemDataLevel> _levels;
};

} // namespace Game

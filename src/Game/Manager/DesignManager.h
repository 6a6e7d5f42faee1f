#pragma once

#include "Game/Manager/ICheatData.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/LevelFolder.h"
#include "framework/ServiceLocator.h"

namespace Game {

class IGameRemoteConfigManager;

/// The generator's three design tables, as JSON. A table that is missing is empty.
struct AssetsDesignRandomLevel {
    std::string goodItems;
    std::string harmfulItems;
    std::string general;
};

class DesignManager final : public IDesignManager {
public:
    /// The level-making tools have no remote configuration.
    explicit DesignManager(IGameRemoteConfigManager* remoteConfig = nullptr) : _remoteConfig(remoteConfig) {}

    Task<bool> Initialize() override;

    DesignLevel GetDesignLevel(int level, int difficult) override;
    std::string GetCurLevelName() const override { return _currentLevel ? _currentLevel->name : ""; }
    std::optional<std::string> GetLevelFolder() const override { return _currentFolder; }
    /// Refuses, before it moves anything, a layout whose name is filed already under any rating.
    void RateAndSave(int point, int goldValue, const std::string& fileName, int level) override;
    /// The keys of the layouts that `RateAndSave` has filed for a level: its meta table's and its files'.
    static std::set<std::string> FiledKeys(int level);
    /// The key under which a layout of that name is filed, if it is.
    static std::optional<std::string> FiledAs(const std::string& fileName, int level);

    void LoadDesignRandomLevel() override;
    std::vector<ItemGenerate>* GetGoodItemDesign(int level) override;
    std::vector<ItemGenerate>* GetHarmerItemDesign(int level) override;
    std::vector<ItemGenerate>* GetGeneralItemDesign(int level) override;

private:
    /// Rows by folder name.
    using Table = std::map<std::string, std::vector<ItemGenerate>>;

    DesignLevel GetDesignLevel(const std::string& folderName, int difficult);
    /// Null if the folder has no usable level.
    const LevelFolder* Open(const std::string& folderName);

    [[maybe_unused]] IGameRemoteConfigManager* _remoteConfig;
    Inject<ICheatData> _cheatData;
    std::map<std::string, AssetDesign> _designs;
    std::map<std::string, LevelFolder> _folders;
    Table _good;
    Table _harmful;
    Table _general;
    const ItemDataLevel* _currentLevel = nullptr;
    std::optional<std::string> _currentFolder;
};

} // namespace Game

#pragma once

#include "Game/Manager/FirebaseStore/IGameFirebaseStorage.h"
#include "Game/Manager/ICheatData.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/IGenLevelManager.h"
#include "Game/Manager/LevelFile.h"
#include "Game/Manager/RemoteConfig/IGameRemoteConfigManager.h"
#include "framework/ServiceLocator.h"

#include <memory>

namespace Game {

/// Where in the cloud a level's layout is looked for.
enum class DataLvStatus {
    Success,    ///< under a name that remote configuration gives
    RandomInLv, ///< drawn from the level's own folder
    RandomAll,  ///< drawn from the folder "Random"
};

class GenLevelManager final : public IGenLevelManager {
public:
    Task<bool> Initialize() override;

    float GetBoundLeft() override;
    float GetBoundRight() override;
    Task<> LoadDesignLevel(int level, int difficulty) override;
    const ItemDataLevel* GetDesignLevel(int level, int difficulty) override;
    int GetDifficult() override;

    /// Of the fetched layout, without folder and ending.
    const std::string& FileName() const { return _fetched->fileName; }
    void SetFileName(std::string name) { _fetched->fileName = std::move(name); }

private:
    /// What the cloud has delivered. Each load has its own, so a late answer never reaches a later load.
    struct Fetched {
        std::string design;
        std::string fileName;
    };
    using Load = std::shared_ptr<Fetched>;

    std::pair<DataLvStatus, std::string> GetRemoteConfig(int level);
    Task<> Fetch(Load load, int level, int difficulty);
    Task<> GetDataFromStorage(Load load, std::string name, int level);
    /// Draws a name from the meta table of the level's folder. Fails if the table is missing or bad.
    Task<> GetRandomDataInLevelStorage(Load load, int level, int difficulty);
    std::string RandomNameDesignLevel(const std::string& meta, int difficult);

    Inject<IGameRemoteConfigManager> _remoteConfig;
    Inject<IGameFirebaseStorage> _firebaseStorage;
    Inject<IDesignManager> _designManager;
    Inject<ICheatData> _cheatData;
    float _boundLeft = 0;
    float _boundRight = 0;
    Load _fetched = std::make_shared<Fetched>();
    int _difficult = 0;
    std::optional<ItemDataLevel> _currentLevelData;
};

} // namespace Game

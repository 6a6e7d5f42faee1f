#pragma once

#include "Game/Helper/GameLib.h"
#include "Game/Manager/FirebaseStore/IGameFirebaseStorage.h"
#include "Game/Manager/ICheatData.h"
#include "Game/Manager/IDesignManager.h"
#include "Game/Manager/IGenLevelManager.h"
#include "Game/Manager/LevelFile.h"
#include "Game/Manager/RemoteConfig/IGameRemoteConfigManager.h"
#include "framework/ServiceLocator.h"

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
    const std::string& FileName() const { return _fileName; }
    void SetFileName(std::string name) { _fileName = std::move(name); }

private:
    /// The serial number of a load. A fetch is never cancelled, but changes nothing once its load is old.
    using Load = unsigned;

    std::pair<DataLvStatus, std::string> GetRemoteConfig(int level);
    Task<> Fetch(Load load, int level, int difficulty);
    /// Each of these three falls back on the next. The last fails if its meta table is missing or bad.
    Task<> GetDataStoreFromNameRemoteConfig(Load load, std::string fileName, int level, int difficulty);
    Task<> GetRandomDataInLevelStorage(Load load, int level, int difficulty);
    Task<> GetDataInRandom(Load load, int difficulty);
    Task<> DrawFromFolder(Load load, int level, int difficulty);
    Task<> GetDataFromStorage(Load load, std::string name, int level);
    std::string RandomNameDesignLevel(const GameLib::MetaTable& table, int difficult);

    Inject<IGameRemoteConfigManager> _remoteConfig;
    Inject<IGameFirebaseStorage> _firebaseStorage;
    Inject<IDesignManager> _designManager;
    Inject<ICheatData> _cheatData;
    float _boundLeft = 0;
    float _boundRight = 0;
    Load _load = 0;
    /// The text that the cloud has delivered; empty if none.
    std::string _design;
    std::string _fileName;
    int _difficult = 0;
    std::optional<ItemDataLevel> _currentLevelData;
};

} // namespace Game

/*
 * Keeps the game's three saved records in memory and hands them out by reference, so callers edit
 * them in place. Save only sets _markDirty, and a repeating tick then has SaveNow write each
 * record under its own key. _stored copies what was last written in full; it is empty until Load,
 * and SaveNow does nothing before then.
 */
#pragma once

#include "Game/Manager/Saves/IDatabaseManager.h"

namespace engine {
class GameObject;
}

namespace Game {

class IGeneralEvents;

class DefaultDatabaseManager final : public ObserverManager<DatabaseObserver, IDatabaseManager>,
                                     public Tracked {
public:
    /// Seconds between two looks at the dirty mark.
    static constexpr float UpdateInterval = 2.0f;
    /// The storage keys of the three records.
    static constexpr std::string_view _keyTracking = "kDBM-tk";
    static constexpr std::string_view _keyPersistent = "kDBM-pd";
    static constexpr std::string_view _keyLevelData = "kDBM-lv";

    DefaultDatabaseManager(IDataManager& dataManager, IGeneralEvents& generalEvents);

    IDataManager& ReadWriteService() override { return _dataManager; }
    Game::TrackingData& TrackingData() override { return _records.tracking; }
    PersistentGameData& Data() override { return _records.profile; }
    LevelPlayData& LevelData() override { return _records.run; }
    bool CheatModeEnabled() const override { return _cheatModeEnabled; }

    void Save() override { _markDirty = true; }
    void Load() override;
    void SaveNow() override;

    Task<bool> Initialize() override;
    void Destroy() override;

private:
    struct Records {
        Game::TrackingData tracking;
        PersistentGameData profile;
        LevelPlayData run;

        // Lets the flush find edits made through the references without a call to Save.
        bool operator==(const Records&) const = default;
    };

    void StartTick();

    IDataManager& _dataManager;
    Records _records;
    /// What the files hold; nothing until they have been read.
    std::optional<Records> _stored;
    // Stays set when one of the three writes fails, so the next tick tries again.
    bool _markDirty = false;
    bool _cheatModeEnabled = false;
    ObserverHandle _handle;
    Ref<GameObject> _monoObject;
};

} // namespace Game

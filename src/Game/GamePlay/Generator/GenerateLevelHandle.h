#pragma once

#include "Game/GamePlay/Generator/GenerateLevelManager.h"
#include "Game/Manager/DesignManager.h"

#include <filesystem>
#include <set>

namespace Game {

/// The batch generator for level making: it draws one map after another, and saves each as a level file
/// below the working directory.
class GenerateLevelHandle final : public GenerateLevelManager {
public:
    /// The serial number of the first map.
    int fromLevelId = 1;
    /// The level whose design tables and folder are used.
    int levelDesign = 1;
    int amount = 1;

    /// Where the maps of a level wait for their rating.
    static std::filesystem::path DraftFolder(int level);
    /// "level3.7", or "levelRandom.7" above the designed levels.
    static std::string LevelName(int level, int serial);
    /// The serials that the level's drafts and filed layouts use: a batch must not draw them again.
    static std::set<int> TakenSerials(int level);

    void Initialize() override;
    /// From tables of its own, so that its ramp leaves the game's alone.
    void LoadDesign(int lv) override;
    /// Starts the batch.
    void GenLevel(int lv) override;
    void Gen() { GenLevel(levelDesign); }
    /// Ends the batch after the current map.
    void Stop() { _isStop = true; }
    void CleanMap();
    void SaveData(int i);
    /// The batch itself, once `Initialize` has run. Each map is on show for half a second.
    Task<> GenLevelYield(int lv);

private:
    void GenMap(int lv, int i);

    DesignManager _ownDesign;
    bool _isStop = false;
};

} // namespace Game

#pragma once

#include "Game/Configs/Names.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "engine/scene/Scenes.h"
#include "framework/ServiceLocator.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace Game {

/// The real start-up and services behind an empty menu, so that no screen acts on them.
class ServicesTest : public support::GameTest {
protected:
    /// Starts a later session of the profile in the data folder, or of a blank one.
    void StartToMenu() {
        Start();
        Scenes::Register(Names::SceneMenu, [](GameObject&) {});
        if (GameDataManager files; !files.Find<PersistentGameData>("kDBM-pd"))
            files.Set("kDBM-pd", PersistentGameData{.session = 1});
        Play("until SceneMenu");
    }

    void RestartToMenu() {
        Quit();
        StartToMenu();
    }

    static PersistentGameData& Profile() { return Resolve<IDatabaseManager>().Data(); }
    static LevelPlayData& Level() { return Resolve<IDatabaseManager>().LevelData(); }
};

} // namespace Game

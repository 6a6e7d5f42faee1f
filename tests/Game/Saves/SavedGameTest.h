#pragma once

#include "Game/Manager/DefaultGeneralEvents.h"
#include "Game/Manager/MobileNotifications/INotificationManager.h"
#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/DefaultDatabaseManager.h"
#include "Game/Manager/Times/DefaultManagerDailyReward.h"
#include "Game/Manager/Times/DefaultManagerDateTime.h"
#include "Game/Manager/Wallet/DefaultInventory.h"
#include "support/EngineTest.h"

namespace Game {

/// The services around the saved game, without the rest of the start-up.
class SavedGameTest : public support::EngineTest {
protected:
    // Keeps just the due time per id. Adding an id again replaces its time, and notices set for an
    // exact hour are ignored.
    struct Reminders final : INotificationManager {
        Task<bool> Initialize() override { co_return true; }
        void AddNotifyFromNow(std::string_view, int id, std::string_view, std::string_view, int delay,
                              int) override {
            due[id] = Time::Wall() + std::chrono::seconds(delay);
        }
        void AddNotifyExactly(std::string_view, int, std::string_view, std::string_view, int, int,
                              int) override {}
        void CancleNotify(int id) override { due.erase(id); }
        void DisposeRegister(Action) override {}

        std::map<int, WallTime> due;
    };

    struct Services {
        // Runs after all the members below are built, so events sent during the load are recorded
        // too.
        Services() {
            events.AddObserver({[this](EventId id) { announced.push_back(id); }});
            database.Load();
        }

        // Members are built in this order and destroyed in reverse. Those that take others by
        // reference must stay below them.
        GameDataManager store;
        DefaultGeneralEvents events;
        DefaultDatabaseManager database{store, events};
        DefaultInventory inventory{database, events};
        DefaultManagerDateTime countdowns{store};
        Reminders reminders;
        DefaultManagerDailyReward rewards{countdowns, database, inventory, events, reminders};
        std::vector<EventId> announced;
    };

    /// Built at their first use after each restart.
    static Services& Running() { return Singleton<Services>(); }
    // The reference ends with its services, so call this again after a restart.
    static PersistentGameData& Profile() { return Running().database.Data(); }
    static LevelPlayData& CurrentRun() { return Running().database.LevelData(); }
};

} // namespace Game

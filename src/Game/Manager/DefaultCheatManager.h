#pragma once

#include "Game/Manager/ICheatData.h"
#include "Game/Manager/ICheatManager.h"
#include "Game/Manager/MobileNotifications/INotificationManager.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "framework/ServiceLocator.h"
#include "tester/IUnityCmdReceiver.h"

namespace Game {

class IInventory;
struct PurchasableDatabase;

/// Publishes the tester's commands on a validated device, and runs them as they come back.
class DefaultCheatManager final : public ICheatManager {
public:
    /// The template of the bot, an object named "AutoPlay".
    static constexpr const char* AutoPlayPrefabPath = "Tester/AutoPlay";
    /// No cheat takes a run past half the limit of a saved one, so that further takings still fit.
    static constexpr int MostMoney = LevelPlayData::MaxMoney / 2;

    /// Starts the bot unless it is there, or ends it.
    static void SetAutoPlay(bool on);

    struct CmdDataExt : CmdData {
        std::function<void(std::string_view argument)> Callback;
    };

    DefaultCheatManager(std::shared_ptr<IDataManager> dataManager,
                        const PurchasableDatabase& purchasableDatabase, IInventory& inventory);

    Task<bool> Initialize() override;
    void Destroy() override { _receiver.Dispose(); }

    void CheatGold(std::string_view obj) override;
    void CheatDificult(std::string_view obj) override;
    void CheatLoadLevel(std::string_view obj) override;

private:
    std::vector<CmdDataExt> Commands();
    /// A command that schedules a notification of the catalogue, and is named after its module.
    CmdDataExt Notifier(const char* desc, int delaySeconds, const char* moduleId, int id, const char* title,
                        const char* message);
    void OnReceived(const Message& message);
    void SkipLevel();
    void GrantVip();

    IUnityCmdReceiver& _receiver;
    const PurchasableDatabase& _purchasableDatabase;
    IInventory& _inventory;
    std::map<std::string, std::function<void(std::string_view)>> _handlers;
    Inject<INotificationManager> _notifications;
    Inject<IDatabaseManager> _database;
    Inject<ICheatData> _cheatData;
};

} // namespace Game

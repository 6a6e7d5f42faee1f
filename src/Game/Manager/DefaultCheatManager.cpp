/*
 * Registers the tester's commands with a command receiver and runs the matching handler when a
 * message comes back. Initialize fills the injected services first, then adds one listener and the
 * commands, keeping each callback under its command name; OnReceived looks the name up there. The
 * money and level cheats change the run held by the database and save it at once. Cheats that lead
 * to another scene first ask whether the launch scene has finished its start-up steps.
 */
#include "Game/Manager/DefaultCheatManager.h"

#include "Game/Configs/GameConfigs.h"
#include "Game/Configs/Names.h"
#include "Game/Configs/Notification.h"
#include "Game/GamePlay/IGamePlayManager.h"
#include "Game/Helper/SceneHelper.h"
#include "Game/Installers/LaunchInstaller.h"
#include "Game/Manager/Wallet/PurchasableDatabase.h"
#include "engine/Scene.h"
#include "engine/core/Text.h"

namespace Game {
namespace {

constexpr const char* BotName = "AutoPlay";

/// Commands from redirected input arrive while the launch scene still has start-up steps to run, which
/// would end with it.
bool MayLeaveScene() {
    const Ref<LaunchInstaller> launch = Scenes::FindComponent<LaunchInstaller>();
    // Without an installer in the scene there are no start-up steps to cut short, so leaving is
    // allowed.
    return !launch || launch->IsCompleted();
}

void ToggleAutoPlay() {
    // Outside play the command does nothing. The bot object itself is the on/off state, so no flag
    // has to be kept in step with it.
    if (Resolve<IGamePlayManager>().CurrentGameState() == GameStateType::Playing)
        DefaultCheatManager::SetAutoPlay(!Scenes::Find(BotName));
}

Task<> ReloadLevelSoon() {
    // The check follows the wait, so it judges the scene as it stands when the reload would take
    // place.
    co_await Delay(1);
    if (MayLeaveScene())
        co_await Resolve<IGamePlayManager>().ContinueGame();
}

} // namespace

DefaultCheatManager::DefaultCheatManager(std::shared_ptr<IDataManager> dataManager,
                                         const PurchasableDatabase& purchasableDatabase,
                                         IInventory& inventory)
    : _receiver(UnityCmdReceiver::Builder{.DataManager = std::move(dataManager)}.Build()),
      _purchasableDatabase(purchasableDatabase), _inventory(inventory) {}

Task<bool> DefaultCheatManager::Initialize() {
    // Has to come first: once the listener is added a message may run a handler, and the handlers
    // use the injected services.
    ResolveInjection(*this);
    // A receiver that does not start leaves no listener and no handlers, yet the service still
    // reports success, so start-up goes on without the tester's commands.
    if (co_await _receiver.Initialize()) {
        _receiver.AddListener([this](const Message& message) { OnReceived(message); });
        for (const CmdDataExt& command : Commands()) {
            _receiver.AddCommand(command);
            // Handlers are keyed by name alone. Two commands of the same name would share one
            // entry and the later callback would win, so module ids must differ from each other
            // and from the names below.
            _handlers[command.cmd] = command.Callback;
        }
    }
    co_return true;
}

void DefaultCheatManager::SetAutoPlay(bool on) {
    GameObject* const bot = Scenes::Find(BotName);
    if (on && !bot)
        Instantiate(Resources::Load<Prefab>(AutoPlayPrefabPath));
    else if (!on && bot)
        bot->Destroy();
}

void DefaultCheatManager::CheatGold(std::string_view obj) {
    int& money = _database->LevelData().baseMoney;
    // The sum is made in 64 bits so that it cannot overflow before it is clamped. A negative
    // argument takes money away, and the result may fall below zero: 500 with "-700" gives -200,
    // as long as that lies within MostMoney. Text that is no number leaves the money as it was.
    if (const auto amount = ParseNumber<int>(obj))
        money =
            static_cast<int>(std::clamp<std::int64_t>(std::int64_t{money} + *amount, -MostMoney, MostMoney));
    _database->Save();
}

void DefaultCheatManager::CheatDificult(std::string_view obj) {
    const auto difficult = ParseNumber<int>(obj);
    // Difficulty can be changed only on levels past LvMax; up to and including it the command is
    // ignored.
    if (!difficult || _database->LevelData().levelIndex <= GameConfigs::LvMax)
        return;
    _cheatData->DontRandomIfNull();
    _cheatData->SetDifficult(*difficult);
    // Nobody awaits the reload, so this returns before the level starts again.
    ReloadLevelSoon().Forget();
}

void DefaultCheatManager::CheatLoadLevel(std::string_view obj) {
    const auto level = ParseNumber<int>(obj);
    // A number out of range or unreadable keeps the present level. Only the stored index changes;
    // the level being played is not reloaded.
    if (level && *level >= GameConfigs::LvMin && *level <= LevelPlayData::MaxLevel)
        _database->LevelData().levelIndex = *level;
    _database->Save();
}

std::vector<DefaultCheatManager::CmdDataExt> DefaultCheatManager::Commands() {
    using namespace Notification;
    // The notification delays rise from 30 to 150 seconds in steps of 20, so commands sent
    // together come due one after another.
    return {
        Notifier("Nhận free ticket", 30, NotifyWheelTicketModuleId, NotifyWheelTicketId,
                 NotifyWheelTicketTitle, NotifyWheelTicketMessage),
        Notifier("nhận hour gift", 50, NotifyGiftHourModuleId, NotifyGiftHourId, NotifyGiftHourTitle,
                 NotifyGiftHourMessage),
        Notifier("ngày mới", 70, NotifyNewDayModuleId, NotifyNewDayId, NotifyNewDayTitle,
                 NotifyNewDayMessage),
        Notifier("hết ngày", 90, NotifyEndDayModuleId, NotifyEndDayId, NotifyEndDayTitle,
                 NotifyEndDayMessage),
        Notifier("off 7 ngày", 110, Notify7DaysModuleId, Notify7DaysId, Notify7DaysTitle, Notify7DaysMessage),
        Notifier("off 5 ngày", 130, Notify5DaysModuleId, Notify5DaysId, Notify5DaysTitle, Notify5DaysMessage),
        Notifier("off 2 ngày", 150, Notify2DaysModuleId, Notify2DaysId, Notify2DaysTitle, Notify2DaysMessage),
        {{.cmd = "AutoPlay", .desc = "chơi tự động"}, [](auto) { ToggleAutoPlay(); }},
        {{.cmd = "Skip Level", .desc = "Qua màn"}, [this](auto) { SkipLevel(); }},
        {{.cmd = "CheatVip", .desc = "Mua Vip"}, [this](auto) { GrantVip(); }},
        {{.cmd = "CheatGold", .desc = "Mua Vàng", .sample = "1000"}, [this](auto obj) { CheatGold(obj); }},
        {{.cmd = "CheatLevel", .desc = "Chọn Level", .sample = "1"},
         [this](auto obj) { CheatLoadLevel(obj); }},
        {{.cmd = "CheatDifficult", .desc = "chọn độ khó", .sample = "1"},
         [this](auto obj) { CheatDificult(obj); }},
    };
}

DefaultCheatManager::CmdDataExt DefaultCheatManager::Notifier(const char* desc, int delaySeconds,
                                                              const char* moduleId, int id, const char* title,
                                                              const char* message) {
    // The lambda copies the pointers and not the characters, so the texts passed in must live as
    // long as the handler does; string constants do.
    return {{.cmd = moduleId, .desc = desc}, [=, this](std::string_view) {
                _notifications->AddNotifyFromNow(moduleId, id, title, message, delaySeconds, 0);
            }};
}

void DefaultCheatManager::OnReceived(const Message& message) {
    // A command without a handler is ignored. The data goes on as raw text, and each cheat parses
    // its own argument.
    if (const auto handler = _handlers.find(message.Cmd); handler != _handlers.end())
        handler->second(message.Data);
}

void DefaultCheatManager::SkipLevel() {
    // Or what the level has scheduled, such as its time-out, would still run over the menu.
    Resolve<IGamePlayManager>().EndLevel();
    int& level = _database->LevelData().levelIndex;
    // At MaxLevel the index stays put, but the level still ends and the menu is still loaded.
    level = std::min(level + 1, LevelPlayData::MaxLevel);
    _database->Save();
    if (MayLeaveScene())
        SceneHelper::LoadScene(Names::SceneMenu);
}

void DefaultCheatManager::GrantVip() {
    // The contents of the package are added straight to the inventory, with no purchase made. If
    // the catalogue lacks the package, nothing is granted.
    if (const auto* vip = _purchasableDatabase.FindIapPackage(IapIds::SubscriptionVip1))
        for (const PackageData& grant : vip->packageData)
            _inventory.AddToken(TokenOf(grant.category), grant.sellingAmount);
}

} // namespace Game

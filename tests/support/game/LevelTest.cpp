#include "support/game/LevelTest.h"

#include "Game/Configs/Names.h"
#include "Game/GamePlay/Rope/Rotate.h"
#include "Game/Installers/LaunchInstaller.h"
#include "Game/Manager/LevelFolder.h"

namespace support {

using namespace Game;

Vec2 LevelTest::At(float degrees, float distance) {
    return Vec2(std::sin(Radians(degrees)), -std::cos(Radians(degrees))) * distance;
}

ItemData LevelTest::Item(ItemTag tag, Vec2 position, std::optional<Vec2> end, float speed) {
    ItemData item;
    item.itemTag = NameOf(tag);
    item.position = position;
    item.endPoint = ItemHelper::IsMouse(tag) ? end.value_or(position) : end;
    item.speed = speed;
    return item;
}

void LevelTest::Open(std::vector<ItemData> items) {
    options.boot.cloud = "off";
    Start();
    const std::string file = ItemDataLevel{"levelRandom.1", std::move(items)}.ToJson();
    Resources::Register(DesignPath::DefaultDataPath, [file] {
        return AssetsLevelDesign{{{-1, [file] { return std::vector{file}; }, "header\nlevelRandom.1.1,1,0"}}};
    });
    Drive().Until(Names::SceneGame);
    Await(GameStateType::Playing);
}

void LevelTest::Reopen() {
    Manager().ContinueGame().Forget();
    Await(GameStateType::Playing);
}

void LevelTest::Uninstall() {
    Kill();
    std::filesystem::remove_all(dataDir.Path());
    std::filesystem::create_directory(dataDir.Path());
}

void LevelTest::Throw(float degrees) {
    Await(CharacterState::MinerReady);
    const RotateData& swing = ComponentAt<Rotate>("RopePivot").Data();
    if (!Drive().RunUntil([&] { return std::abs(swing.rotation - degrees) < Rotate::Speed * 0.6f; }))
        throw tools::DriverError("The swing never pointed that way");
    Drive().TapAt(static_cast<float>(options.width) / 2, static_cast<float>(options.height) / 2);
    if (Manager().References()->CharacterState() == CharacterState::MinerReady)
        throw tools::DriverError("The tap threw nothing");
}

ItemBase& LevelTest::Grab(float degrees) {
    Throw(degrees);
    Await(CharacterState::PickUpItem);
    return *Manager().Control()->GetItemIsBeingPickingUp().As<ItemBase>();
}

void LevelTest::AwaitStartUp() {
    const Ref<LaunchInstaller> installer = Drive().Until("SceneLaunch").GetInChildren<LaunchInstaller>();
    if (!Drive().RunUntil([&] { return installer->IsCompleted(); }))
        throw tools::DriverError("The start-up never ended");
}

void LevelTest::Await(CharacterState state) {
    if (!Drive().RunUntil([state] { return Manager().References()->CharacterState() == state; }))
        throw tools::DriverError(fmt::format("The miner never reached state {}", static_cast<int>(state)));
}

void LevelTest::Await(GameStateType state, double limit) {
    if (!Drive().RunUntil([state] { return Manager().CurrentGameState() == state; }, limit))
        throw tools::DriverError(fmt::format("The level never reached state {}", static_cast<int>(state)));
}

IGamePlayManager& LevelTest::Manager() {
    return Resolve<IGamePlayManager>();
}

PersistentGameData& LevelTest::Profile() {
    return Resolve<IDatabaseManager>().Data();
}

LevelPlayData& LevelTest::CurrentRun() {
    return Resolve<IDatabaseManager>().LevelData();
}

std::vector<ItemTag> LevelTest::Tags() {
    std::vector<ItemTag> tags;
    for (const Ref<ItemBase>& item : Scenes::Root().GetAllInChildren<ItemBase>())
        tags.push_back(item->GetItemTag());
    return tags;
}

int LevelTest::PullLoops() {
    return PlayingSounds({"audio/pull", "audio/pull-org"});
}

} // namespace support

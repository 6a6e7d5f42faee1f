#include "Game/Configs/Names.h"
#include "Game/GamePlay/Rope/Rotate.h"
#include "Game/Manager/LevelFolder.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "driver/Driver.h"
#include "support/FrameMeter.h"
#include "support/ScratchFolder.h"

namespace bench {
namespace {

using namespace Game;

/// Every kind of item twice, on both sides of a free lane that leads down to a nugget.
std::string BusyLayout() {
    ItemDataLevel level{.name = "levelRandom.1"};
    const auto add = [&level](ItemTag tag, Vec2 position) {
        ItemData& item = level.items.emplace_back();
        item.itemTag = NameOf(tag);
        item.position = position;
        item.endPoint = position * Vec2(1.3f, 1);
        item.speed = 0.8f;
    };
    add(ItemTag::Gold250, {0, -7});
    float row = 0;
    for (const ItemTag tag : EnumValues<ItemTag>() | std::views::filter(ItemHelper::IsHookable)) {
        const Vec2 position{std::fmod(row, 2.f) + 1.2f, -1.8f - row * 0.38f};
        add(tag, position);
        add(tag, position * Vec2(-1, 1));
        ++row;
    }
    return level.ToJson();
}

/// The whole game, just after the hook has closed on that nugget. The pull takes five seconds.
class BusyLevel {
public:
    BusyLevel() {
        Resources::Register(DesignPath::DefaultDataPath, [] {
            return AssetsLevelDesign{{{-1, [] { return std::vector{BusyLayout()}; }, "\nlevelRandom.1.1,1"}}};
        });
        const Ref<Rotate> swing = driver.Until("SceneGame/RopePivot").Get<Rotate>();
        driver.Wait(3); // past the reveal, and the save that starting a level asks for
        IGamePlayManager& level = Resolve<IGamePlayManager>();
        Await([&] { return std::abs(swing->Data().rotation) < 1; });
        level.Control()->ThrowRope();
        Await([&] { return static_cast<bool>(level.Control()->GetItemIsBeingPickingUp()); });
    }

    ScratchFolder folder;
    tools::Driver driver{{.dataDir = folder.path, .boot = {.cloud = "off"}, .log = [](auto, auto) {}}};

private:
    void Await(const std::function<bool()>& condition) {
        if (!driver.RunUntil(condition))
            throw tools::DriverError("The level did not get to its pull");
    }
};

/// The aims: draw_calls at most 8, allocations 0. The clock is held, so that no text changes.
void BusyLevelInMidPull(benchmark::State& state) {
    const BusyLevel level;
    Resolve<IDatabaseManager>().LevelData().pauseTime = true;
    FrameMeter().Measure(state);
}
BENCHMARK(BusyLevelInMidPull)->Iterations(150)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The aim: times_real_time at least 200. An iteration is a second of play.
void BusyLevelUndrawn(benchmark::State& state) {
    BusyLevel level;
    for ([[maybe_unused]] const auto iteration : state)
        level.driver.Wait(1);
    state.counters["times_real_time"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(BusyLevelUndrawn)->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

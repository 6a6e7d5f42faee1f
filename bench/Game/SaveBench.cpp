#include "Game/Manager/Saves/IDatabaseManager.h"
#include "driver/Driver.h"
#include "framework/ServiceLocator.h"
#include "support/FrameShare.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace Game;
using Clock = std::chrono::steady_clock;

/// No aim is set for it: how much of a frame writing a player's records takes from the main loop, where
/// each file is synced to the disk before the next. The time depends on the disk and its load.
void SaveRecords(benchmark::State& state) {
    ScratchFolder folder;
    std::filesystem::copy(engine::ProgramDir().parent_path() / "test-data/saves/veteran", folder.path);
    tools::Driver driver{{.dataDir = folder.path, .boot = {.cloud = "off"}, .log = [](auto, auto) {}}};
    driver.Until("SceneMenu");
    driver.Wait(3);
    IDatabaseManager& database = Resolve<IDatabaseManager>();
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        ++database.Data().gold; // so that there is something to write
        ++database.LevelData().collectedMoney;
        const Clock::time_point start = Clock::now();
        database.SaveNow();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(times.back());
    }
    ReportShareOfAFrame(state, times);
}
BENCHMARK(SaveRecords)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

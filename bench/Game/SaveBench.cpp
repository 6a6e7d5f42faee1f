#include "Game/Manager/Saves/DataManagers.h"
#include "Game/Manager/Saves/IDatabaseManager.h"
#include "driver/Driver.h"
#include "framework/ServiceLocator.h"
#include "support/FrameShare.h"
#include "support/ScratchFolder.h"

#include <thread>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace Game;
using Clock = std::chrono::steady_clock;

/// How much of a frame writing a player's records takes from the main loop, as in the window, where the
/// main loop does not wait for the disk. scripts/bench.sh runs it again on a disk whose syncs take 50 ms.
/// Each save starts once the one before it is on the disk.
void SaveRecords(benchmark::State& state) {
    ScratchFolder folder;
    std::filesystem::copy(engine::ProgramDir().parent_path() / "test-data/saves/veteran", folder.path);
    tools::Driver driver{
        {.dataDir = folder.path, .boot = {.cloud = "off"}, .awaitDisk = false, .log = [](auto, auto) {}}};
    driver.Until("SceneMenu");
    driver.Wait(3);
    IDatabaseManager& database = Resolve<IDatabaseManager>();
    const auto& store = dynamic_cast<const GameDataManager&>(database.ReadWriteService());
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        ++database.Data().gold; // so that there is something to write
        ++database.LevelData().collectedMoney;
        const Clock::time_point start = Clock::now();
        database.SaveNow();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(times.back());
        for (int waited = 0; store.IsWriting() && waited < 10'000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver.RunFrames();
        }
    }
    ReportShareOfAFrame(state, times);
}
BENCHMARK(SaveRecords)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

#include "driver/Driver.h"
#include "driver/Reach.h"
#include "engine/render/Frame.h"
#include "engine/ui/Pointer.h"
#include "support/FrameShare.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

/// A player's shop with every miner on offer, open on its gold tab.
class OpenShop {
public:
    OpenShop() {
        std::filesystem::copy(ProgramDir().parent_path() / "test-data/saves/veteran", folder.path);
        driver.Tap("SceneMenu/btnShopGold");
        driver.Until("PopupShop/btnClose");
        driver.Wait(2);
    }

    /// The game's own time, building and composing, for the frame that handles the tap and the one after
    /// it, in which the new cards start and are laid out.
    double OpenMinerTab() {
        driver.Tap("PopupShop/tabGold");
        driver.Wait(1);
        const Vec2 tab = tools::CenterOf(driver.Get("PopupShop/tabMiner"));
        Pointer::Press(tab);
        Pointer::Release(tab);
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < 2; ++frame) {
            Engine::Current().RunFrame(FrameSeconds);
            ComposeFrame();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!driver.Find("PopupShop/minerCard"))
            throw tools::DriverError("The miner tab did not open");
        return seconds;
    }

    ScratchFolder folder;
    tools::Driver driver{{.dataDir = folder.path, .boot = {.cloud = "off"}, .log = [](auto, auto) {}}};
};

/// The aim: of_a_frame below 1, the game's own time for opening the heaviest screen against 1/60 s.
void OpenMinerTab(benchmark::State& state) {
    OpenShop shop;
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        times.push_back(shop.OpenMinerTab());
        state.SetIterationTime(times.back());
    }
    ReportShareOfAFrame(state, times);
}
BENCHMARK(OpenMinerTab)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

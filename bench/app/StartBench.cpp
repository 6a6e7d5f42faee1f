// Starts the game and a bare SDL program that draws the game's first frame, each in a fresh process and
// in turns, and compares the time to their first frame and their peak memory.
// Usage: vantrelo-bench-start [ROUNDS]. Needs a display.

#include "app/GameStart.h"
#include "support/Median.h"
#include "support/ScratchFolder.h"
#include "support/Spawn.h"

#include <iostream>

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;
using bench::Median;

constexpr int DefaultRounds = 5;

struct Rounds {
    std::vector<double> gameSeconds, bareSeconds, startRatios, gameMiB, bareMiB, extraMiB;
};

void Compare(const fs::path& scratch, const std::string& dataDir, bool gameFirst, Rounds& rounds) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const auto game = [&] {
        return bench::Spawn({self, "--game", scratch / dataDir, scratch}, scratch / "game.log");
    };
    const auto bare = [&] {
        return bench::Spawn(
            {self.parent_path() / "vantrelo-bench-bare", scratch / "first.frame", scratch / "busy.frame"},
            scratch / "bare.log");
    };
    // Taking turns at going first spreads out what the first one leaves in the caches.
    const bench::Run first = gameFirst ? game() : bare();
    const bench::Run second = gameFirst ? bare() : game();
    const bench::Run& ofGame = gameFirst ? first : second;
    const bench::Run& ofBare = gameFirst ? second : first;
    rounds.gameSeconds.push_back(ofGame.seconds);
    rounds.bareSeconds.push_back(ofBare.seconds);
    rounds.startRatios.push_back(ofGame.seconds / ofBare.seconds);
    rounds.gameMiB.push_back(ofGame.peakMiB);
    rounds.bareMiB.push_back(ofBare.peakMiB);
    rounds.extraMiB.push_back(ofGame.peakMiB - ofBare.peakMiB);
}

/// Medians, and the spread of what each round compared.
void Report(const Rounds& rounds) {
    const auto spread = [](const std::vector<double>& values) {
        return fmt::format("{:.2f} to {:.2f}", *std::ranges::min_element(values),
                           *std::ranges::max_element(values));
    };
    fmt::print(
        "Start to first frame: game {:.0f} ms, bare SDL {:.0f} ms; the game takes {:.2f} times as long "
        "(aim: at most 1.5; rounds {})\n",
        Median(rounds.gameSeconds) * 1e3, Median(rounds.bareSeconds) * 1e3,
        Median(rounds.gameSeconds) / Median(rounds.bareSeconds), spread(rounds.startRatios));
    fmt::print("Peak memory: game {:.0f} MiB, bare SDL {:.0f} MiB; the game takes {:.0f} MiB more "
               "(aim: at most 96; rounds {})\n",
               Median(rounds.gameMiB), Median(rounds.bareMiB),
               Median(rounds.gameMiB) - Median(rounds.bareMiB), spread(rounds.extraMiB));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && argv[1] == std::string_view("--game")) {
            bench::PlayFirstLaunch(argv[2], argv[3]);
            return 0;
        }
        const int count = argc > 1 ? std::stoi(argv[1]) : DefaultRounds;
        const bench::ScratchFolder scratch;
        Rounds rounds;
        Compare(scratch.path, "warm-up", true, rounds); // which also records the frames
        rounds = {};
        for (int round = 0; round < count; ++round)
            Compare(scratch.path, fmt::format("round-{}", round), round % 2 == 0, rounds);
        Report(rounds);
    } catch (const std::exception& error) {
        std::cerr << "vantrelo-bench-start: " << error.what() << '\n';
        return 1;
    }
}

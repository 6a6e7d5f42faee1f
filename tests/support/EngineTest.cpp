/*
 * Runs an engine inside a test and moves its time by hand, a sixtieth of a second per frame.
 * RunFrames advances the wall clock and the engine together, so seconds pass without being waited
 * for; RunUntil sleeps only while there is background work. The data folder, the log and the clock
 * belong to the fixture and outlast each engine, so a restart acts as the next run on the same
 * files.
 */
#include "support/EngineTest.h"

#include "engine/core/Background.h"

#include <cmath>
#include <cstdlib>
#include <thread>

namespace support {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr std::chrono::nanoseconds FrameLength{16'666'667};

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantrelo-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TestData(const std::filesystem::path& relative) {
    return engine::ProgramDir().parent_path() / "test-data" / relative;
}

EngineTest::EngineTest() {
    KillAndRestart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so exceptions reported while it is being destroyed are still counted
    // below.
    _engine.reset();
    EXPECT_THAT(_exceptions, testing::IsEmpty()) << "Exceptions reached the main loop";
    if (HasFailure())
        for (const std::string& line : log)
            fmt::print(stderr, "log: {}\n", line);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        wallClock += FrameLength;
        _engine->RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded because the quotient can fall just short: 2.9 seconds are 174 frames, and cutting
    // off could make them 173.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = engine::Time::Now() + seconds; !condition(); RunFrames()) {
        if (engine::Time::Now() >= end)
            return false;
        // Frames alone would use up the time limit in a moment, before work on other threads had a
        // chance to finish.
        if (engine::HasBackgroundWork())
            std::this_thread::sleep_for(FrameLength);
    }
    return true;
}

void EngineTest::Restart() {
    _engine->Quit();
    KillAndRestart();
}

void EngineTest::KillAndRestart() {
    // The old engine must be gone before the new one opens the same data folder. It gets no Quit
    // here, unlike in Restart.
    _engine.reset();
    _engine = std::make_unique<engine::Engine>(engine::Host{
        .assetDir = engine::DefaultAssetDir(),
        .dataDir = dataDir.Path(),
        .seed = seed,
        .wallClock = [this] { return wallClock; },
        .openUrl = [this](const std::string& url) { openedUrls.push_back(url); },
        .log = [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); },
        .awaitDisk = awaitDisk,
        .onException = [this](const std::string& message) { _exceptions.push_back(message); },
    });
}

bool EngineTest::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != line.npos; });
}

} // namespace support

#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace support {

/// A new folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A file or folder under tests/data.
std::filesystem::path TestData(const std::filesystem::path& relative);

/// An engine on an empty data folder and a virtual clock of 60 frames a second. The test fails if an
/// exception reaches the main loop and is not claimed with `TakeExceptions`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False if `condition` still does not hold after `seconds`. Waits for background work in real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Runs until the task is done, and gives its value or throws its failure.
    auto Await(const auto& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    /// Quits in order, and starts a new engine on the same data folder.
    void Restart();
    /// The same without warning, as after a kill.
    void KillAndRestart();

    bool Logged(std::string_view part) const;
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

    TemporaryFolder dataDir;
    /// Runs along with the frames, and may be set. It starts at 2025-06-02 12:00 UTC.
    engine::WallTime wallClock{std::chrono::seconds(1'748'865'600)};
    /// For the next restart.
    std::uint64_t seed = 1;
    /// For the next restart: false lets writes run on as they do in the window.
    bool awaitDisk = true;
    std::vector<std::string> log;
    std::vector<std::string> openedUrls;

private:
    std::vector<std::string> _exceptions;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace support

#pragma once

#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace tools {

/// A command did not hold, or an exception reached the main loop.
class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A script or an option makes no sense.
class UsageError : public DriverError {
public:
    using DriverError::DriverError;
};

struct DriverOptions {
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    /// The wall clock at the start.
    engine::WallTime epoch = std::chrono::system_clock::now();
    int width = 600;
    int height = 960;
    app::BootOptions boot;
    /// Whether each file that the game writes is waited for, so that runs repeat exactly; the window does
    /// not wait.
    bool awaitDisk = true;

    /// Called with the new engine current, before the game is put into it.
    engine::Action beforeBoot;
    std::function<void(engine::LogLevel, std::string_view line)> log = engine::Log::WriteToStandardError;
    /// If set, it is told of exceptions that reach the main loop, and they no longer fail a command.
    std::function<void(const std::string& message)> onException;
};

/// The whole game without a window or a sound device, on a virtual clock of 60 frames a second. Paths are
/// those of `FindByPath`. Whatever does not hold throws `DriverError`.
class Driver {
public:
    static constexpr double DefaultLimit = 30;

    /// Boots the game but runs no frame yet. Destroying it without `Quit` is a kill.
    explicit Driver(DriverOptions options);

    /// While the app is in the background, only the clocks move.
    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// False if `condition` still does not hold after `limit` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = DefaultLimit);
    engine::GameObject& Until(std::string_view path, double limit = DefaultLimit);
    void UntilGone(std::string_view path, double limit = DefaultLimit);

    /// Null if no active object has this path.
    engine::GameObject* Find(std::string_view path) const;
    /// The active object that must have this path.
    engine::GameObject& Get(std::string_view path) const;
    std::string Text(std::string_view path) const;
    void Expect(std::string_view path, std::string_view text) const;

    /// Waits until the widget can be tapped, and taps its middle on `times` frames in a row.
    void Tap(std::string_view path, int times = 1);
    /// In pixels from the top left. Runs the frame that handles it.
    void TapAt(float x, float y);
    /// The same in the pointer's coordinates, from the bottom left.
    void TapPoint(engine::Vec2 point);

    void Shot(const std::filesystem::path& file);
    void MoveClock(double seconds);
    void PauseApp();
    void ResumeApp();
    void Quit();

    /// Runs the commands of a script, and returns what they print. See Script.h.
    std::string Run(std::string_view script);

    /// Seconds since the start, those in the background included.
    double Elapsed() const;
    engine::WallTime WallClock() const { return _wallClock; }
    std::uint64_t Seed() const { return _options.seed; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    engine::Host MakeHost();
    void RunFrame();
    engine::Vec2 AwaitTappable(std::string_view path);
    void ThrowIfGameFailed();

    DriverOptions _options;
    engine::WallTime _wallClock;
    std::vector<std::string> _openedUrls;
    std::optional<std::string> _exception;
    std::int64_t _frames = 0;
    double _secondsAway = 0;
    /// Last, since the game may still log and read the clock while it is destroyed.
    engine::Engine _engine;
};

} // namespace tools

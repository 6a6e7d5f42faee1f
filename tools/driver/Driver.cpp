/*
 * Plays the game without a window, in frames of a fixed length and with a wall clock of its own.
 * Waiting goes through RunFrame, so time limits count frames and not real time. The engine's host
 * callbacks lead back into the driver: unless the options bring their own handler, an exception
 * from the main loop is kept there and thrown as a DriverError once the engine call returns. A tap
 * first waits for its widget to be ready and at rest.
 */
#include "driver/Driver.h"

#include "driver/ObjectPath.h"
#include "driver/Reach.h"
#include "driver/Script.h"
#include "engine/core/Background.h"
#include "engine/core/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Pointer.h"

#include <sstream>
#include <thread>

namespace tools {
namespace {

using namespace engine;

constexpr double FrameSeconds = 1.0 / 60;
// The same sixtieth of a second for the wall clock, in whole nanoseconds: 60 frames make
// 1,000,000,020 of them, 20 more than a second.
constexpr std::chrono::nanoseconds FrameLength{16'666'667};
constexpr double TapLimit = 10;
/// A panel that is still moving after this long is not sliding in: it never rests.
constexpr double SettleLimit = 1.5;

// Rounds to the nearest frame: 0.1 s is 6 frames, 0.02 s is 1 and 0.005 s is none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

/// Tells when the panel that a widget is on has come to rest: most ignore taps while they pop or slide in.
class RestWatch {
public:
    // Meant to be asked once per frame, as it compares the pose with that of the previous call.
    // The first call has only zeros to compare with, so a panel at rest is normally recognised on
    // the second. After more than 90 changes, 1.5 s worth, it gives up and says yes.
    bool HasSettled(const GameObject& widget) {
        // Taking the parent's pose means that a button moving within a resting panel does not hold
        // up the tap.
        const Affine& panel = (widget.Parent() ? *widget.Parent() : widget).ToWorld();
        const std::array<Vec2, 3> pose{panel.x, panel.y, panel.origin};
        return std::exchange(_pose, pose) == pose || ++_moves > FramesIn(SettleLimit);
    }

private:
    std::array<Vec2, 3> _pose{};
    int _moves = 0;
};

} // namespace

// MakeHost reads the options, so they must be initialised before the engine.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _wallClock(_options.epoch), _engine(MakeHost()) {
    Screen::Current().width = _options.width;
    Screen::Current().height = _options.height;
    if (_options.beforeBoot)
        _options.beforeBoot();
    try {
        app::Boot(_options.boot);
    } catch (const std::invalid_argument& error) {
        // A bad boot option thus counts as wrong usage and not as a failure of the game.
        throw UsageError(error.what());
    }
}

Host Driver::MakeHost() {
    // Later messages are dropped until ThrowIfGameFailed has taken the first. The lambdas capture
    // `this`, so the driver must stay where it is while the engine lives.
    const auto keepFirst = [this](const std::string& message) { _exception = _exception.value_or(message); };
    return {
        .assetDir = DefaultAssetDir(),
        .dataDir = _options.dataDir,
        .seed = _options.seed,
        .wallClock = [this] { return _wallClock; },
        .openUrl =
            [this](const std::string& url) {
                _openedUrls.push_back(url);
                Log::Info("Opened {}", url);
            },
        .log = _options.log,
        .awaitDisk = _options.awaitDisk,
        .onException = _options.onException ? _options.onException : keepFirst,
    };
}

void Driver::RunFrame() {
    ++_frames;
    _wallClock += FrameLength;
    // While paused, the clock and the frame count go on but the game stands still. The next frame
    // makes up for it: after 120 paused frames it is given 2 s and a sixtieth.
    if (_engine.IsPaused()) {
        _secondsAway += FrameSeconds;
        return;
    }
    if (HasBackgroundWork()) // its time-outs must mean what they do in the window
        std::this_thread::sleep_for(FrameLength);
    _engine.RunFrame(FrameSeconds + std::exchange(_secondsAway, 0));
    ThrowIfGameFailed();
}

void Driver::ThrowIfGameFailed() {
    // Taking the message out lets a caller that catches the error go on without meeting it again.
    if (_exception)
        throw DriverError("an exception reached the main loop: " + *std::exchange(_exception, std::nullopt));
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is tested before the first frame and again after the last: a limit of 1 s means up
// to 60 frames and 61 tests, and a limit of 0 a single test.
bool Driver::RunUntil(const std::function<bool()>& condition, double limit) {
    for (int left = FramesIn(limit); !condition(); RunFrame())
        if (left-- <= 0)
            return false;
    return true;
}

GameObject& Driver::Until(std::string_view path, double limit) {
    if (!RunUntil([path] { return FindByPath(path) != nullptr; }, limit))
        throw DriverError(fmt::format("{} is not active after {} s", path, limit));
    return Get(path);
}

void Driver::UntilGone(std::string_view path, double limit) {
    if (!RunUntil([path] { return FindByPath(path) == nullptr; }, limit))
        throw DriverError(fmt::format("{} is still active after {} s", path, limit));
}

GameObject* Driver::Find(std::string_view path) const {
    return FindByPath(path);
}

GameObject& Driver::Get(std::string_view path) const {
    if (GameObject* object = Find(path))
        return *object;
    throw DriverError(fmt::format("{} is not active", path));
}

std::string Driver::Text(std::string_view path) const {
    if (const auto text = TextOf(Get(path)))
        return *text;
    throw DriverError(fmt::format("{} has no label", path));
}

void Driver::Expect(std::string_view path, std::string_view text) const {
    if (const std::string actual = OnOneLine(Text(path)); actual != OnOneLine(text))
        throw DriverError(fmt::format("{} says \"{}\", not \"{}\"", path, actual, text));
}

Vec2 Driver::AwaitTappable(std::string_view path) {
    // Frames do not reach the game while it is paused, so waiting would only use up the limit.
    if (_engine.IsPaused())
        throw DriverError("the app is in the background");
    std::optional<std::string> obstacle;
    RestWatch watch;
    const auto isReady = [&] {
        const GameObject* widget = Find(path);
        if (widget)
            ScrollIntoView(*widget);
        // Holds the reason from the latest try, which becomes the error message if time runs out.
        obstacle = widget ? WhyNotTappable(*widget) : "is not active";
        return !obstacle && watch.HasSettled(*widget);
    };
    // Time can also run out with no obstacle, just with the panel still moving; the tap then goes
    // ahead.
    if (!RunUntil(isReady, TapLimit) && obstacle)
        throw DriverError(fmt::format("{} {}", path, *obstacle));
    return CenterOf(Get(path));
}

// The point is found once, so repeated taps hit the same place even if the first one moves or
// closes the widget.
void Driver::Tap(std::string_view path, int times) {
    const Vec2 point = AwaitTappable(path);
    for (int i = 0; i < times; ++i)
        TapPoint(point);
}

void Driver::TapAt(float x, float y) {
    // Here y counts down from the top, while the pointer's counts up: on a screen 960 high, 100
    // becomes 860.
    TapPoint({x, Screen::Current().Size().y - y});
}

void Driver::TapPoint(Vec2 point) {
    Pointer::Press(point);
    Pointer::Release(point);
    // This frame lets the game react to the tap, and raises what went wrong in it.
    RunFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
    Screenshot::Take().SavePng(file);
    ThrowIfGameFailed();
}

// Only the wall clock jumps: no frame runs and Elapsed stays the same. Negative seconds turn it
// back.
void Driver::MoveClock(double seconds) {
    _wallClock += std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
}

// Focus goes before the pause, and ResumeApp undoes the two in reverse order.
void Driver::PauseApp() {
    _engine.SetFocused(false);
    _engine.SetPaused(true);
    ThrowIfGameFailed();
}

void Driver::ResumeApp() {
    _engine.SetPaused(false);
    _engine.SetFocused(true);
    ThrowIfGameFailed();
}

void Driver::Quit() {
    _engine.Quit();
    ThrowIfGameFailed();
}

std::string Driver::Run(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    // Ending the process is left to the program that owns the driver, so a nested script may not
    // do it.
    if (RunScript(*this, in, out) == ScriptEnd::Killed)
        throw UsageError("kill: only the driver's owner can end it");
    return out.str();
}

// Derived from the whole number of frames, so rounding errors do not pile up. Paused frames count
// too.
double Driver::Elapsed() const {
    return static_cast<double>(_frames) * FrameSeconds;
}

} // namespace tools

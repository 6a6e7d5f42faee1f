/*
 * Drives one run of the game by calling the work registered for each phase in a fixed order.
 * `RunFrame` first advances the clocks, so all phases of a frame see the same time, while pausing,
 * focus and quitting run phases of their own. Singletons register their work through `On` and live
 * until the engine's destructor.
 */
#include "engine/core/Engine.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(Host host) : _host(std::move(host)) {
    if (current)
        throw std::logic_error("There is an engine already");
    current = this;
}

Engine::~Engine() {
    // The last phases run while the singletons still exist, since registered work may point into
    // them.
    Run(Phase::DestroyObjects);
    Run(Phase::DestroyTasks);
    while (!_singletons.empty()) {
        // Popped before it is destroyed, so a destructor may create another singleton, which the
        // loop then also destroys. The slot stays set meanwhile, and `current` until the end, so
        // destructors can still reach both.
        auto [slot, singleton] = std::move(_singletons.back());
        _singletons.pop_back();
        singleton.reset();
        _singletonBySlot[slot] = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("There is no engine");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::RunFrame(double seconds) {
    // A long stall moves game time by at most `MaxDelta` but real time in full; a negative span
    // counts as zero.
    const double delta = std::clamp(seconds, 0.0, double{Time::MaxDelta});
    _clock.delta = static_cast<float>(delta);
    _clock.game += delta;
    _clock.real += std::max(seconds, 0.0);
    _clock.unstepped += delta;
    ++_clock.frame;

    Run(Phase::Mail);
    Run(Phase::Input);
    RunPhysicsSteps();
    for (const Phase phase : {Phase::Update, Phase::Tasks, Phase::Tweens, Phase::LateUpdate,
                              Phase::EndOfFrame, Phase::Layout, Phase::Audio})
        Run(phase);
}

void Engine::RunPhysicsSteps() {
    // With 0.5 steps left over, a frame worth 2.2 steps runs two and keeps 0.7, which
    // `StepFraction` then reports.
    for (; _clock.unstepped >= Time::FixedDelta; _clock.unstepped -= Time::FixedDelta) {
        Run(Phase::FixedUpdate);
        Run(Phase::Triggers);
    }
}

void Engine::SetPaused(bool paused) {
    // The flag changes before any handler runs, and a repeated call does nothing.
    if (std::exchange(_paused, paused) == paused)
        return;
    Run(Phase::PauseChanged);
    if (paused)
        Run(Phase::Flush);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Run(Phase::FocusChanged);
}

void Engine::Quit() {
    if (_paused)
        Run(Phase::Flush); // a write that failed at the pause gets one more try
    // Returns at once if already paused, so either way there is exactly one flush here before
    // `Phase::Quit`.
    SetPaused(true);
    Run(Phase::Quit);
}

void Engine::On(Phase phase, Action work) {
    _work[static_cast<std::size_t>(phase)].Add(std::move(work));
}

void Engine::Run(Phase phase) {
    // Guarded one by one, so an action that throws doesn't stop those after it.
    _work[static_cast<std::size_t>(phase)].ForEach([](Action& work, int) { Guarded(work); });
}

std::size_t Engine::NewSingletonSlot() {
    // Slots number types for the whole process and outlast an engine, so a new engine may be asked
    // for slot 5 first and grows its table to 6.
    static std::size_t count = 0;
    return count++;
}

void Engine::AdoptSingleton(std::size_t slot, std::shared_ptr<void> singleton) {
    _singletonBySlot.resize(std::max(_singletonBySlot.size(), slot + 1));
    _singletonBySlot[slot] = singleton.get();
    // A singleton made inside another's constructor is adopted first, and so destroyed after it.
    _singletons.emplace_back(slot, std::move(singleton));
}

void OpenUrl(const std::string& url) {
    Engine::Current().GetHost().openUrl(url);
}

const std::filesystem::path& DataDir() {
    return Engine::Current().GetHost().dataDir;
}

Screen& Screen::Current() {
    return Singleton<Screen>();
}

float Time::Delta() {
    return Engine::Current().GetClock().delta;
}

float Time::StepFraction() {
    return static_cast<float>(Engine::Current().GetClock().unstepped / FixedDelta);
}

double Time::Now() {
    return Engine::Current().GetClock().game;
}

double Time::Real() {
    return Engine::Current().GetClock().real;
}

std::int64_t Time::Frame() {
    return Engine::Current().GetClock().frame;
}

WallTime Time::Wall() {
    return Engine::Current().GetHost().wallClock();
}

} // namespace engine

#pragma once

#include "engine/core/Host.h"
#include "engine/core/Signal.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

/// The moments at which the engine's systems work. A frame runs `Mail` to `Layout` in this order.
enum class Phase {
    Mail, ///< what other threads have posted
    Input,
    FixedUpdate, ///< once for each physics step that is due, as is the next
    Triggers,
    Update,
    Tasks,
    Tweens,
    LateUpdate,
    EndOfFrame, ///< deferred destruction and scene loads
    Layout,
    Audio,

    PauseChanged, ///< the app went to the background or came back; components hear it here
    FocusChanged,
    Flush, ///< after the app has been paused, also at quitting: the moment to write what is unsaved
    Quit,  ///< after the last flush: the moment to wait for what is still being written

    DestroyObjects, ///< when the engine is destroyed, as is the next
    DestroyTasks,
};

/// One run of the game. Whatever lives "for the process" belongs to the current engine, so that
/// destroying it and building another on the same data folder is a restart.
class Engine {
public:
    explicit Engine(Host host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Writes nothing: without `Quit` first, this is as good as a kill.
    ~Engine();

    static Engine& Current();
    static bool Exists();

    const Host& GetHost() const { return _host; }

    /// Runs one frame that covers `seconds` of real time. Drawing it is up to the host.
    void RunFrame(double seconds);

    /// Sends the app to the background or brings it back. The host runs no frames in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    bool IsFocused() const { return _focused; }

    /// The orderly end: a last pause, so that everything is saved, and a wait until it is on the disk.
    void Quit();

    /// Adds work to a phase, for the life of the engine.
    void On(Phase phase, Action work);
    void Run(Phase phase);

    /// The engine's one `T`, made at first use. They are destroyed last, in reverse order.
    template <class T>
    T& Singleton() {
        static const std::size_t slot = NewSingletonSlot();
        if (slot >= _singletonBySlot.size() || !_singletonBySlot[slot])
            AdoptSingleton(slot, std::make_shared<T>());
        return *static_cast<T*>(_singletonBySlot[slot]);
    }

    struct Clock {
        float delta = 0;
        double game = 0;
        double real = 0;
        double unstepped = 0;
        std::int64_t frame = 0;
    };
    const Clock& GetClock() const { return _clock; }

private:
    static std::size_t NewSingletonSlot();
    void AdoptSingleton(std::size_t slot, std::shared_ptr<void> singleton);
    void RunPhysicsSteps();

    Host _host;
    Clock _clock;
    bool _paused = false;
    bool _focused = true;
    std::array<CallList<Action>, static_cast<std::size_t>(Phase::DestroyTasks) + 1> _work;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _singletons;
    std::vector<void*> _singletonBySlot;
};

/// What would be a static variable anywhere else.
template <class T>
T& Singleton() {
    return Engine::Current().Singleton<T>();
}

/// Hands a web or mail address to the desktop.
void OpenUrl(const std::string& url);

/// The folder of the saved game.
const std::filesystem::path& DataDir();

} // namespace engine

/*
 * Plays the game with random taps and watches it as it goes. A step taps something, idles, and
 * then, if nothing has moved for `StuckSeconds`, taps every control that it can reach before it
 * gives up with an error. `Observe` runs with each test of a wait and keeps the shared state up to
 * date: the last progress, the time of the last move and the levels begun. Random choices come
 * from a single stream, so adding or removing a draw changes the rest of a run. Each entry point
 * makes a new `Monkey`, so tap counts do not carry over.
 */
#include "driver/Monkey.h"

#include "driver/Driver.h"
#include "driver/GameProbe.h"
#include "driver/ObjectPath.h"
#include "driver/Reach.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"

#include <map>
#include <ostream>
#include <set>

namespace tools {
namespace {

using namespace engine;

constexpr double StuckSeconds = 120;
constexpr double LongestVideo = 60;
// The longest wait, in seconds, for the rope to swing again before a throw.
constexpr double LongestPull = 15;
/// The rope passes over every item in this time.
constexpr double FullSwing = 2.5;
/// The monkey waits one swing for an item worth the first of these, then for the next.
constexpr int ValuesWorthAThrow[] = {200, 50, 1};

/// Unlike its path, this tells a card's button from that of the next card, and it outlives a rebuilt list.
std::string PlaceOf(const GameObject& object) {
    // The sibling index is what tells equal names apart, as in "Scene/List#0/Card#2/btnBuy#1"; the
    // root has none.
    return object.Parent()
               ? fmt::format("{}/{}#{}", PlaceOf(*object.Parent()), object.Name(), object.SiblingIndex())
               : object.Name();
}

// Scrolls first, because the test looks at where the control is now. The scrolling stays even if
// the answer is false.
bool CanReach(const GameObject& control) {
    ScrollIntoView(control);
    return !WhyNotTappable(control);
}

class Monkey {
public:
    // With the frame mixed in, a second monkey begun later in a run draws other numbers than the
    // first, while a repeated run draws the same.
    explicit Monkey(Driver& driver)
        : _driver(driver), _random(~driver.Seed() + static_cast<std::uint64_t>(Time::Frame())) {}

    // Counts steps rather than single taps: a step may tap twice, and many times when the game has
    // stalled.
    void Play(int taps) {
        // A script may have left the app in the background, where no frames run.
        _driver.ResumeApp();
        for (int i = 0; i < taps; ++i)
            Step();
        Log::Info("Monkey: {} taps, {} controls, {} videos to the end, scenes {}", taps, _tapsByPath.size(),
                  _videosWatched, fmt::join(_scenesSeen, " "));
    }

    void PlayLevels(int levels, std::ostream& out) {
        // Being set also tells `Observe` to count levels and to play each to win, so it must come
        // before the first step.
        _onLevel = [&out](int level) {
            const GameProbe::Census census = GameProbe::CountObjects();
            out << fmt::format("level {} objects {} components {} heap {}", level, census.objects,
                               census.components, GameProbe::HeapInUse())
                << std::endl;
        };
        _driver.ResumeApp();
        while (_levelsBegun < levels)
            Step();
    }

private:
    void Step() {
        TapSomething();
        Idle();
        if (IsStalled())
            TryEveryControl();
    }

    bool Chance(float probability) { return _random.Range(0.f, 1.f) < probability; }
    bool IsStalled() const { return Time::Now() - _lastMove >= StuckSeconds; }

    void Observe() {
        GameProbe::CheckBalances();
        const GameProbe::Progress now = GameProbe::CurrentProgress();
        if (now.scene != _progress.scene) {
            _scenesSeen.insert(now.scene);
            // Playing levels in a row, it never gives one up on purpose.
            _playsToWin = Chance(0.85f) || _onLevel;
            // Only a change of scene clears this, so a level that goes on after a pause or a popup
            // is not counted twice.
            _levelCounted = false;
        }
        if (_onLevel && !_levelCounted && GameProbe::IsPlayingLevel()) {
            _levelCounted = true;
            _onLevel(++_levelsBegun);
        }
        if (now == _progress)
            return;
        _progress = now;
        // Any change in scene, popups or level timer counts as a move, so a level whose timer runs
        // is never stalled.
        _lastMove = Time::Now();
    }

    /// All of the monkey's time passes here, so that no frame goes unobserved.
    bool WaitUntil(const std::function<bool()>& condition, double limit) {
        // The comma makes `Observe` run before each test of the condition, and an exception from
        // it ends the wait.
        return _driver.RunUntil([&] { return Observe(), condition(); }, limit);
    }

    // The condition never holds, so the full time passes, observed.
    void Wait(double seconds) {
        WaitUntil([] { return false; }, seconds);
    }

    void TapSomething() {
        // Each attempt that finds nothing to tap falls through to the next. While playing to win,
        // about 7 steps in 100 skip the throw and tap elsewhere.
        if (_playsToWin && GameProbe::IsPlayingLevel() && Chance(0.93f) && Throw())
            return;
        if (_driver.Find("HouseAd") && Chance(0.5f) && FinishVideo())
            return;
        const GameObject* control = Chance(0.9f) ? PickControl() : nullptr;
        const Vec2 size = Screen::Current().Size();
        // A random point also serves when no control can be reached.
        const Vec2 point =
            control ? CenterOf(*control) : Vec2{_random.Range(0.f, size.x), _random.Range(0.f, size.y)};
        _driver.TapPoint(point);
        // Uses the same point again even if the first tap has moved or removed the control.
        if (Chance(0.1f))
            _driver.TapPoint(point);
    }

    /// Favours what it has tapped least, so that it gets to every corner of the game.
    const GameObject* PickControl() {
        std::multimap<float, const GameObject*> byTurn;
        for (const GameObject* control : InteractableControls()) {
            const auto taps = _tapsByPath.find(PathOf(*control));
            // The lowest draw goes first. An untapped control draws from 0 to 1, one tapped 7
            // times from 0 to 3 and one tapped 14 times from 0 to 4, so worn controls still get a
            // turn now and then.
            const float weariness =
                taps == _tapsByPath.end() ? 1 : std::sqrt(2.f + static_cast<float>(taps->second));
            byTurn.emplace(_random.Range(0.f, weariness), control);
        }
        // Reach is tested in order and only until one passes, since each test scrolls.
        for (const GameObject* control : byTurn | std::views::values)
            if (CanReach(*control)) {
                // Paths have no indexes, so buttons of the same name on several cards share one
                // count.
                ++_tapsByPath[PathOf(*control)];
                return control;
            }
        return nullptr;
    }

    /// Throws at treasure, since blind throws never win a level.
    bool Throw() {
        // Also ends when the level stops, so that a popup does not cost the whole wait.
        WaitUntil([] { return !GameProbe::IsPlayingLevel() || GameProbe::IsRopeSwinging(); }, LongestPull);
        // An item worth 60 fails the first swing, which asks for 200, and is taken on the second,
        // which asks for 50. With nothing in line for all three swings, 7.5 seconds in all, it
        // throws anyway.
        for (const int value : ValuesWorthAThrow)
            if (WaitUntil(
                    [value] {
                        return !GameProbe::IsRopeSwinging() || GameProbe::ValueInLineOfRope() >= value;
                    },
                    FullSwing))
                break;
        // False without the button, and then `TapSomething` goes on to another kind of tap.
        return TapIfActive("btnThrowRope");
    }

    bool FinishVideo() {
        // Ends as well when the ad goes away by itself; there is then no button and the result is
        // false.
        WaitUntil([this] { return _driver.Find("HouseAd/btnDone") || !_driver.Find("HouseAd"); },
                  LongestVideo);
        const bool ended = TapIfActive("HouseAd/btnDone");
        _videosWatched += ended;
        return ended;
    }

    bool TapIfActive(std::string_view path) {
        const GameObject* control = _driver.Find(path);
        if (control)
            _driver.TapPoint(CenterOf(*control));
        return control != nullptr;
    }

    void Idle() {
        if (Chance(0.02f))
            LeaveTheApp();
        // Jumps from a day back to three days ahead, or the same in hours.
        if (Chance(0.01f))
            _driver.MoveClock(_random.Range(-1.f, 3.f) * (Chance(0.5f) ? 3600 : 86400));
        // Here the waits inside `Throw` set the pace, and idling would only use up the level's
        // time.
        if (_playsToWin && GameProbe::IsPlayingLevel())
            return;
        Wait(Chance(0.05f) ? _random.Range(2.f, 8.f) : _random.Range(0.f, 1.f));
    }

    void LeaveTheApp() {
        _driver.PauseApp();
        _driver.Wait(_random.Range(0.f, 5.f));
        _driver.ResumeApp();
    }

    // Taps each place at most once, until the game moves or no untried control can be reached.
    void TryEveryControl() {
        std::set<std::string> tried;
        const auto isUntried = [&tried](const GameObject* control) {
            // Looks in the set first, so that controls already tried are not scrolled to again.
            return !tried.contains(PlaceOf(*control)) && CanReach(*control);
        };
        while (IsStalled()) {
            // Collected anew each round, because a tap may have rebuilt the lists.
            const std::vector<GameObject*> controls = InteractableControls();
            const auto next = std::ranges::find_if(controls, isUntried);
            if (next == controls.end())
                break;
            // Noted before the tap, which may destroy the control.
            tried.insert(PlaceOf(**next));
            _driver.TapPoint(CenterOf(**next));
            // Gives the tap time to show an effect, which `Observe` turns into a new `_lastMove`.
            Wait(2);
            if (FinishVideo())
                Wait(2);
        }
        // The last button may have begun something slow.
        if (!WaitUntil([this] { return !IsStalled(); }, Driver::DefaultLimit))
            throw DriverError(fmt::format("the game is stuck in {} with {} popups; {} buttons were tried",
                                          _progress.scene, _progress.popups, tried.size()));
    }

    Driver& _driver;
    RandomStream _random;
    GameProbe::Progress _progress;
    // Starts at the present, so a new monkey has the full `StuckSeconds` before it counts as
    // stalled.
    double _lastMove = Time::Now();
    bool _playsToWin = true;
    std::map<std::string, int> _tapsByPath;
    std::set<std::string> _scenesSeen;
    int _videosWatched = 0;
    /// Told of each level as its play begins, with the number of levels begun so far.
    std::function<void(int level)> _onLevel;
    int _levelsBegun = 0;
    bool _levelCounted = false;
};

} // namespace

void RunMonkey(Driver& driver, int taps) {
    Monkey(driver).Play(taps);
}

void RunLevels(Driver& driver, int levels, std::ostream& out) {
    Monkey(driver).PlayLevels(levels, out);
}

} // namespace tools

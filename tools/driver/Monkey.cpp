#include "driver/Monkey.h"

#include "driver/Driver.h"
#include "driver/ObjectPath.h"
#include "driver/Reach.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

#include <map>
#include <set>

namespace tools {
namespace {

using namespace engine;

void CollectControls(GameObject& object, std::vector<Ref<GameObject>>& controls) {
    if (!object.IsActive())
        return;
    if (const Clickable* control = FindPart<Clickable>(object); control && control->IsInteractable())
        controls.emplace_back(object);
    for (GameObject& child : object.Children())
        CollectControls(child, controls);
}

std::vector<Ref<GameObject>> AllControls() {
    std::vector<Ref<GameObject>> controls;
    for (Canvas* canvas : RunningCanvases())
        CollectControls(canvas->Object(), controls);
    return controls;
}

class Monkey {
public:
    explicit Monkey(Driver& driver)
        : _driver(driver), _random(driver.Seed() ^ static_cast<std::uint64_t>(Time::Frame())) {}

    void Play(int taps) {
        _driver.ResumeApp();
        for (int i = 0; i < taps; ++i) {
            Tap();
            Idle();
        }
    }

private:
    bool Chance(float probability) { return _random.Range(0.f, 1.f) < probability; }

    void Tap() {
        const std::optional<Vec2> control = Chance(0.9f) ? PickControl() : std::nullopt;
        const Vec2 size = Screen::Current().Size();
        const Vec2 point = control ? *control : Vec2{_random.Range(0.f, size.x), _random.Range(0.f, size.y)};
        _driver.TapPoint(point);
        if (Chance(0.1f))
            _driver.TapPoint(point);
    }

    std::optional<Vec2> PickControl() {
        std::vector<Ref<GameObject>> controls = AllControls();
        while (!controls.empty()) {
            const auto pick = controls.begin() + _random.Range(0, static_cast<int>(controls.size()));
            ScrollIntoView(**pick);
            if (!WhyNotTappable(**pick))
                return CenterOf(**pick);
            controls.erase(pick);
        }
        return std::nullopt;
    }

    void Idle() { _driver.Wait(_random.Range(0.f, 1.f)); }

    Driver& _driver;
    RandomStream _random;
};

} // namespace

void RunMonkey(Driver& driver, int taps) {
    Monkey(driver).Play(taps);
}

} // namespace tools

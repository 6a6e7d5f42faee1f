/*
 * Plays the clip of one current state and changes state on a trigger, on a changed boolean or at a
 * clip's end. Each such change goes through Enter, which looks the state up by name and restarts
 * the clock, and LateUpdate then shows it.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace engine {
namespace {

auto FindNamed(auto& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.name == name; });
    if (found == list.end())
        throw std::invalid_argument("The animator has no " + std::string(name));
    return found;
}

} // namespace

// Names are looked up only on entering, so `then` may name a state that is added later.
Animator& Animator::AddState(std::string name, Clip clip, std::string then) {
    _states.push_back({std::move(name), std::move(clip), std::move(then)});
    return *this;
}

Animator& Animator::AddTrigger(std::string name, std::string state) {
    _triggers.push_back({std::move(name), std::move(state)});
    return *this;
}

// The initial value enters no state; only a later change does.
Animator& Animator::AddBool(std::string name, bool initial, std::string stateIfTrue,
                            std::string stateIfFalse) {
    _bools.push_back({std::move(name), initial, std::move(stateIfTrue), std::move(stateIfFalse)});
    return *this;
}

void Animator::SetTrigger(std::string_view name) {
    Enter(FindNamed(_triggers, name)->state);
}

void Animator::SetBool(std::string_view name, bool value) {
    Bool& parameter = *FindNamed(_bools, name);
    // Setting the value it already has does nothing, so callers may repeat it each frame without
    // restarting the clip.
    if (std::exchange(parameter.value, value) != value)
        Enter(value ? parameter.stateIfTrue : parameter.stateIfFalse);
}

bool Animator::GetBool(std::string_view name) const {
    return FindNamed(_bools, name)->value;
}

void Animator::LateUpdate() {
    if (_states.empty())
        return;
    const State& state = _states[_current];
    _elapsed = state.clip.Apply(_elapsed + Time::Delta() * speed);
    // Time past the clip's end is dropped, and the next state first shows at the next update.
    if (state.clip.IsOver(_elapsed) && !state.then.empty())
        Enter(state.then);
}

void Animator::Enter(std::string_view state) {
    _current = static_cast<std::size_t>(FindNamed(_states, state) - _states.begin());
    _elapsed = 0;
}

} // namespace engine

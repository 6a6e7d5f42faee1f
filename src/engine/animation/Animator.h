#pragma once

#include "engine/animation/Clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays one of several clips, as named booleans and triggers say. It starts in the first state added.
/// Naming a parameter or a state that it lacks throws.
class Animator : public Component {
public:
    /// With `then`, it moves on to that state once the clip is over.
    Animator& AddState(std::string name, Clip clip, std::string then = {});
    /// The trigger starts the state, from its beginning.
    Animator& AddTrigger(std::string name, std::string state);
    /// A change of the boolean starts the state for its new value.
    Animator& AddBool(std::string name, bool initial, std::string stateIfTrue, std::string stateIfFalse);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// 0 freezes it.
    float speed = 1;

protected:
    void LateUpdate() override;

private:
    struct State {
        std::string name;
        Clip clip;
        std::string then;
    };

    struct Trigger {
        std::string name;
        std::string state;
    };

    struct Bool {
        std::string name;
        bool value;
        std::string stateIfTrue;
        std::string stateIfFalse;
    };

    void Enter(std::string_view state);

    std::vector<State> _states;
    std::vector<Trigger> _triggers;
    std::vector<Bool> _bools;
    std::size_t _current = 0;
    float _elapsed = 0;
};

} // namespace engine

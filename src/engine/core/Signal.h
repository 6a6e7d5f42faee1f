#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace engine {

using Action = std::function<void()>;

/// An event with any number of listeners, called in the order in which they were connected.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that outlives the signal. Returns an id for `Disconnect`.
    int Connect(Listener listener) { return _slots.Add({std::move(listener), std::nullopt}); }

    /// The listener is dropped once `owner` is gone, so it may capture `owner` freely.
    int Connect(const Tracked& owner, Listener listener) { return _slots.Add({std::move(listener), owner}); }

    /// `button.onClick.Connect(screen, &Screen::OnBtnPausePressed)`
    template <class Owner, class Base>
    int Connect(Owner& owner, void (Base::*method)(Args...)) {
        return Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    bool Disconnect(int id) { return _slots.Remove(id); }
    void Clear() { _slots.Clear(); }
    bool IsEmpty() const { return _slots.IsEmpty(); }

    void Emit(Args... args) {
        _slots.ForEach([&](Slot& slot, int id) {
            if (slot.owner && !*slot.owner)
                _slots.Remove(id);
            else if (slot.listener)
                slot.listener(args...);
        });
    }

private:
    struct Slot {
        Listener listener;
        std::optional<Ref<const Tracked>> owner;
    };

    CallList<Slot> _slots;
};

} // namespace engine

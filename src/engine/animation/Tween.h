#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenNode;
}

/// A handle to a change over time. It plays from the next tween phase on, so it can be set up first;
/// dropping the handle leaves it playing. When its target is gone it is dropped silently.
class Tween {
public:
    /// A tween that is not playing, on which everything does nothing.
    Tween() = default;

    /// `Ease::OutQuad` unless set. A sequence is linear unless set; its ease bends its whole timeline.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Called once the delay is over. Callbacks add up, and fire inside sequences too.
    Tween OnStart(Action action) const;
    /// Called after the last update, which delivers the exact end value.
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    /// Stops it where it stands, and fires nothing.
    void Kill() const;

protected:
    friend class Sequence;
    friend struct TweenFactory;

    explicit Tween(std::weak_ptr<detail::TweenNode> node) : _node(std::move(node)) {}

    std::weak_ptr<detail::TweenNode> _node;
};

/// Tweens on one timeline. It takes them over, so they must not have begun to play.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It ends, silently, with `owner`: a component or a scene object.
    explicit Sequence(const Tracked& owner);

    /// After all that it holds so far.
    Sequence Append(const Tween& tween) const;
    /// Starting together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;

private:
    Sequence Adopt(const Tween& tween, bool append) const;
    Tween Pause(float seconds) const;
};

/// A tween of an object starts from the value that it finds when it begins.
namespace Tweens {

/// `apply` is not called once `owner` is gone, so it may capture it.
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// Of any `float`, `Vec2` or `Color` that `owner` holds: `Tweens::To(image, image.color.a, 0.f, 1)` fades
/// it out. Likewise a colour, a canvas group's `alpha` or a rectangle's `sizeDelta`.
Tween To(const Tracked& owner, float& field, float to, float seconds);
Tween To(const Tracked& owner, Vec2& field, Vec2 to, float seconds);
Tween To(const Tracked& owner, Color& field, Color to, float seconds);

Tween Scale(GameObject& target, Vec2 to, float seconds);
/// Sets the scale to `from` at once, even if the tween is then delayed.
Tween ScaleFrom(GameObject& target, Vec2 from, Vec2 to, float seconds);
Tween LocalMove(GameObject& target, Vec2 to, float seconds);
/// To a point in the world, along `jumps` arcs of that height.
Tween Jump(GameObject& target, Vec2 to, float height, int jumps, float seconds);
/// To a local angle, through the whole difference however many turns that is.
Tween Rotate(GameObject& target, float toDegrees, float seconds);
/// Swells by `punch` and swings back to where it was. `vibrato` is swings a second, of which there are
/// two at least; `elasticity` (0 to 1) is how far it swings the other way.
Tween PunchScale(GameObject& target, float punch, float seconds, int vibrato, float elasticity);

/// Kills the tweens and sequences, outside sequences, that have this target or owner.
void KillAll(const Tracked& target);

} // namespace Tweens

} // namespace engine

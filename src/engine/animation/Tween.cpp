/*
 * Builds tweens and sequences as nodes that the engine's player advances, and hands out weak
 * handles to them. The functions in Tweens turn a target into a callback that takes eased
 * progress; those that start from a present value read it only when the first update comes. The
 * setters lock the handle and do nothing once the node is gone. A sequence is a node without a
 * callback, which moves other nodes from the player's care onto its own timeline.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Curve.h"
#include "engine/animation/detail/TweenNode.h"

namespace engine {

using detail::TweenNode;

struct TweenFactory {
    // Play has already put the node in the player's list, but it is not advanced before the next
    // tween phase, so the callback can still be set here.
    static Tween Make(const Tracked& owner, float seconds, std::function<void(float)> apply) {
        const auto node = TweenNode::Play(owner, seconds, Ease::OutQuad);
        node->apply = std::move(apply);
        return Tween(node);
    }
};

namespace {

/// `apply(from, progress)` is given what `read()` answered at the first update.
template <class Read, class Apply>
Tween FromPresent(const Tracked& owner, float seconds, Read read, Apply apply) {
    return TweenFactory::Make(
        owner, seconds, [read, apply, from = std::optional<decltype(read())>()](float progress) mutable {
            // The lambda keeps its own starting value, so a delayed tween, or one late in a
            // sequence, starts from what earlier ones have left.
            if (!from)
                from = read();
            apply(*from, progress);
        });
}

// The field is held by reference, so it must live as long as the owner; the node stops calling
// once the owner is gone.
template <class T>
Tween OfField(const Tracked& owner, T& field, T to, float seconds) {
    return FromPresent(
        owner, seconds, [&field] { return field; },
        [&field, to](T from, float t) { field = Lerp(from, to, t); });
}

template <class T>
Tween OfTransform(GameObject& target, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                  float seconds) {
    return FromPresent(
        target, seconds, [&target, get] { return (target.*get)(); },
        [&target, set, to](T from, float t) { (target.*set)(Lerp(from, to, t)); });
}

/// Each swing is weaker and slower than the one before.
Curve<float> PunchCurve(float punch, int swings, float elasticity) {
    Curve<float> curve{{0, 0, Ease::OutQuad}};
    for (int i = 1; i <= swings; ++i) {
        // The times are triangular numbers over the last of them, so the gaps grow, while the
        // strength falls evenly to zero at time 1. With punch 0.2, 3 swings and elasticity 1, the
        // keys after the first are 0.2 at 1/6, -0.1 at 1/2 and 0 at 1. With fewer than 2 swings
        // the strength would divide by zero.
        const float time = static_cast<float>(i * (i + 1)) / static_cast<float>(swings * (swings + 1));
        const float strength = punch * static_cast<float>(swings - i) / static_cast<float>(swings - 1);
        curve.push_back({time, i % 2 == 1 ? strength : -strength * elasticity, Ease::OutQuad});
    }
    return curve;
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto node = _node.lock())
        node->ease = ease;
    return *this;
}

// A sequence counts the delay into its length at the moment the tween is added, so it has to be
// set before that.
Tween Tween::SetDelay(float seconds) const {
    if (const auto node = _node.lock())
        node->delay = seconds;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (const auto node = _node.lock())
        node->onStart.push_back(std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto node = _node.lock())
        node->onComplete.push_back(std::move(action));
    return *this;
}

bool Tween::IsPlaying() const {
    const auto node = _node.lock();
    return node && node->IsPlaying();
}

void Tween::Kill() const {
    if (const auto node = _node.lock())
        node->Kill();
}

Sequence::Sequence(const Tracked& owner) : Tween(TweenNode::Play(owner, 0, Ease::Linear)) {}

Sequence Sequence::Append(const Tween& tween) const {
    return Adopt(tween, true);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Adopt(tween, false);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Pause(seconds));
}

// The callback is the completion of a pause of no length, so it fires when the timeline gets
// there. On a sequence that has ended, the pause is an empty handle and the callback is dropped.
Sequence Sequence::AppendCallback(Action action) const {
    return Append(Pause(0).OnComplete(std::move(action)));
}

Sequence Sequence::Adopt(const Tween& tween, bool append) const {
    if (const auto node = _node.lock(), child = tween._node.lock(); node && child)
        node->Adopt(child, append);
    return *this;
}

Tween Sequence::Pause(float seconds) const {
    // The test comes first because the node and its owner are both dereferenced.
    return IsPlaying() ? TweenFactory::Make(_node.lock()->Owner(), seconds, {}) : Tween();
}

Tween Tweens::Value(const Tracked& owner, float from, float to, float seconds,
                    std::function<void(float)> apply) {
    return TweenFactory::Make(owner, seconds,
                              [from, to, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); });
}

Tween Tweens::To(const Tracked& owner, float& field, float to, float seconds) {
    return OfField(owner, field, to, seconds);
}

Tween Tweens::To(const Tracked& owner, Vec2& field, Vec2 to, float seconds) {
    return OfField(owner, field, to, seconds);
}

Tween Tweens::To(const Tracked& owner, Color& field, Color to, float seconds) {
    return OfField(owner, field, to, seconds);
}

Tween Tweens::Scale(GameObject& target, Vec2 to, float seconds) {
    return OfTransform<Vec2>(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::ScaleFrom(GameObject& target, Vec2 from, Vec2 to, float seconds) {
    target.SetLocalScale(from);
    return TweenFactory::Make(target, seconds,
                              [&target, from, to](float t) { target.SetLocalScale(Lerp(from, to, t)); });
}

Tween Tweens::LocalMove(GameObject& target, Vec2 to, float seconds) {
    return OfTransform(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::Rotate(GameObject& target, float toDegrees, float seconds) {
    return OfTransform(target, &Transform::LocalRotation, &Transform::SetLocalRotation, toDegrees, seconds);
}

Tween Tweens::Jump(GameObject& target, Vec2 to, float height, int jumps, float seconds) {
    return FromPresent(
        target, seconds, [&target] { return target.Position(); },
        [&target, to, height, jumps](Vec2 from, float t) {
            // Each arc is a parabola, 0 at both ends and `height` in the middle. With 2 jumps, t =
            // 0.25 is halfway along the first arc, at full height; t = 1 gives 0, so it lands on
            // `to`.
            const float alongArc = glm::fract(t * static_cast<float>(jumps));
            target.SetPosition(Lerp(from, to, t) + Vec2(0, 4 * height * alongArc * (1 - alongArc)));
        });
}

Tween Tweens::PunchScale(GameObject& target, float punch, float seconds, int vibrato, float elasticity) {
    // Rounded down, so 10 a second for 0.35 s make 3. PunchCurve needs the two at least.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto swell = [&target, curve = PunchCurve(punch, swings, elasticity)](Vec2 from, float t) {
        target.SetLocalScale(from + Sample(curve, t));
    };
    // Linear, because the keys of the curve carry their own easing.
    return FromPresent(
               target, seconds, [&target] { return target.LocalScale(); }, swell)
        .SetEase(Ease::Linear);
}

void Tweens::KillAll(const Tracked& target) {
    TweenNode::KillAll(target);
}

} // namespace engine

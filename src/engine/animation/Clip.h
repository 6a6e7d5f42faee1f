#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <vector>

namespace engine {

/// Keyframes, bound to the objects that they move. A track whose object is gone is skipped.
///
///     Clip::Loop(0.5f).Scale(badge, {{0, {1, 1}}, {0.25f, {1.2f, 1.2f}}, {0.5f, {1, 1}}})
class Clip {
public:
    Clip() = default;
    static Clip Once(float seconds) { return {seconds, false}; }
    static Clip Loop(float seconds) { return {seconds, true}; }

    Clip& Move(GameObject& target, Curve<Vec2> localPositions);
    Clip& Scale(GameObject& target, Curve<Vec2> localScales);
    Clip& Rotate(GameObject& target, Curve<float> localDegrees);

    /// Any `float`, `Vec2` or `Color` that `owner` holds, such as an alpha.
    template <class T>
    Clip& Field(const Tracked& owner, T& field, std::type_identity_t<Curve<T>> curve) {
        return Track(owner, [&field, curve](float time) { field = Sample(curve, time); });
    }

    /// Shows each frame, such as the sprites of a walk, for an equal part of the clip.
    template <class T>
    Clip& Frames(const Tracked& owner, T& field, std::type_identity_t<std::vector<T>> frames) {
        return Track(owner,
                     [&field, frames, length = _length / static_cast<float>(frames.size())](float time) {
                         const auto frame = time > 0 ? static_cast<std::size_t>(time / length) : 0;
                         field = frames[std::min(frame, frames.size() - 1)];
                     });
    }

    /// Anything else: `apply` is given the time within the clip.
    Clip& Track(const Tracked& owner, std::function<void(float time)> apply);

    bool IsOver(float time) const { return !_loops && time >= _length; }
    /// Shows the clip as it is `elapsed` seconds after its start, and returns the time within it.
    float Apply(float elapsed) const;

private:
    struct BoundTrack {
        Ref<const Tracked> owner;
        std::function<void(float)> apply;
    };

    Clip(float seconds, bool loops) : _length(seconds), _loops(loops) {}

    float _length = 0;
    bool _loops = false;
    std::vector<BoundTrack> _tracks;
};

/// Plays one clip. A clip that does not loop holds its end.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(Clip played = {}) : clip(std::move(played)) {}

    Clip clip;
    /// Starts over each time its object is shown.
    bool playsOnEnable = true;
    Signal<> onFinished;

    /// From the beginning.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float _elapsed = 0;
    bool _playing = false;
};

} // namespace engine

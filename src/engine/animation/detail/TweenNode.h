#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Signal.h"

#include <memory>
#include <vector>

namespace engine::detail {

/// A tween or a sequence. It is owned by the engine's list of playing tweens, or by its sequence.
class TweenNode {
public:
    /// Makes one that plays from the next tween phase on.
    static std::shared_ptr<TweenNode> Play(const Tracked& owner, float duration, Ease ease);
    static void KillAll(const Tracked& owner);

    const Tracked& Owner() const { return *_owner; }
    bool IsPlaying() const { return !_finished && _owner; }
    void Kill();
    /// Takes `child` over, at the end of the timeline or together with the one appended last.
    void Adopt(std::shared_ptr<TweenNode> child, bool append);

    Ease ease = Ease::Linear;
    float delay = 0;
    /// Given the eased progress, from 0 to 1.
    std::function<void(float)> apply;
    std::vector<Action> onStart;
    std::vector<Action> onComplete;

private:
    struct Player;

    struct Child {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    /// `time` includes the delay.
    void Seek(double time);
    void Update(float progress, bool isLast);

    Ref<const Tracked> _owner;
    std::vector<Child> _children;
    double _elapsed = 0;
    float _duration = 0;
    float _lastAppendStart = 0;
    bool _nested = false;
    bool _started = false;
    bool _finished = false;
};

} // namespace engine::detail

/*
 * Advances tweens from one player, which adds the frame's time to each outermost node; a sequence
 * passes its own time on to its children. Killing or finishing only marks a node, and the player
 * removes it after its pass, so the list does not shrink while it is walked.
 */
#include "engine/animation/detail/TweenNode.h"

#include "engine/core/Engine.h"

#include <limits>

namespace engine::detail {
namespace {

/// Rounding must not cost a tween one more frame.
constexpr double Slack = 1e-5;

void Fire(std::vector<Action>& callbacks) {
    // The list is emptied first, so a callback fires once and may add to the list.
    for (const Action& callback : std::exchange(callbacks, {}))
        if (callback)
            Guarded(callback);
}

} // namespace

struct TweenNode::Player {
    Player() {
        Engine::Current().On(Phase::Tweens, [this] { Advance(); });
    }

    void Advance() {
        // The count is taken beforehand and the list is indexed, since a callback may start
        // tweens: those wait for the next frame, and may move the list's storage.
        for (std::size_t i = 0, end = playing.size(); i < end; ++i)
            if (TweenNode& node = *playing[i]; !node._nested)
                node.Seek(node._elapsed += Time::Delta());
        std::erase_if(playing, [](const auto& node) { return node->_nested || !node->IsPlaying(); });
    }

    std::vector<std::shared_ptr<TweenNode>> playing;
};

std::shared_ptr<TweenNode> TweenNode::Play(const Tracked& owner, float duration, Ease ease) {
    auto node = std::make_shared<TweenNode>();
    node->_owner = owner;
    node->_duration = duration;
    node->ease = ease;
    return Singleton<Player>().playing.emplace_back(std::move(node));
}

void TweenNode::KillAll(const Tracked& owner) {
    for (const auto& node : Singleton<Player>().playing)
        if (!node->_nested && node->_owner.Get() == &owner)
            node->Kill();
}

void TweenNode::Kill() {
    _finished = true;
    for (const Child& child : _children)
        child.node->Kill();
}

void TweenNode::Adopt(std::shared_ptr<TweenNode> child, bool append) {
    if (child->_nested || child->_elapsed > 0 || child.get() == this)
        throw std::logic_error("A sequence takes only tweens that have not begun to play");
    // Appending 1 s, joining 2 s and appending 0.5 s gives starts of 0, 0 and 2, and a length of
    // 2.5. The child's length is read only here, so a child sequence must be filled before it is
    // added.
    if (append)
        _lastAppendStart = _duration;
    child->_nested = true;
    _duration = std::max(_duration, _lastAppendStart + child->delay + child->_duration);
    _children.push_back({_lastAppendStart, std::move(child)});
}

// Every call out may kill the tween or destroy its target, hence the repeated tests.
void TweenNode::Seek(double time) {
    time -= delay;
    if (!IsPlaying() || time < -Slack)
        return;
    if (!std::exchange(_started, true))
        Fire(onStart);
    // With no length this is true at once, so the division below never meets a zero.
    const bool isLast = time >= _duration - Slack;
    if (IsPlaying())
        Update(isLast ? 1 : Evaluate(ease, static_cast<float>(time / _duration)), isLast);
    if (isLast && IsPlaying()) {
        _finished = true;
        Fire(onComplete);
    }
}

void TweenNode::Update(float progress, bool isLast) {
    if (apply)
        Guarded([&] { apply(progress); });
    // An endless time makes the children deliver their end values, whatever the ease or rounding
    // gave.
    const double time = isLast ? std::numeric_limits<double>::infinity() : double{progress} * _duration;
    for (std::size_t i = 0; i < _children.size() && IsPlaying(); ++i)
        _children[i].node->Seek(time - _children[i].start);
}

} // namespace engine::detail

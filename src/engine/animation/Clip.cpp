/*
 * Binds curves to objects as tracks and applies them at a given time; ClipPlayer keeps that time
 * and feeds it to its clip each LateUpdate.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Time.h"

namespace engine {

Clip& Clip::Move(GameObject& target, Curve<Vec2> localPositions) {
    // The target is also the track's owner, so Apply stops using the captured reference once the
    // target is gone.
    return Track(target, [&target, curve = std::move(localPositions)](float time) {
        target.SetLocalPosition(Sample(curve, time));
    });
}

Clip& Clip::Scale(GameObject& target, Curve<Vec2> localScales) {
    return Track(target, [&target, curve = std::move(localScales)](float time) {
        target.SetLocalScale(Sample(curve, time));
    });
}

Clip& Clip::Rotate(GameObject& target, Curve<float> localDegrees) {
    return Track(target, [&target, curve = std::move(localDegrees)](float time) {
        target.SetLocalRotation(Sample(curve, time));
    });
}

Clip& Clip::Track(const Tracked& owner, std::function<void(float time)> apply) {
    _tracks.push_back({owner, std::move(apply)});
    return *this;
}

float Clip::Apply(float elapsed) const {
    const float time = TimeWithin(_length, _loops, elapsed);
    for (const BoundTrack& track : _tracks)
        if (track.owner)
            track.apply(time);
    return time;
}

void ClipPlayer::Play() {
    _elapsed = 0;
    _playing = true;
    // Shows the first frame at once, without waiting for the next update.
    clip.Apply(0);
}

void ClipPlayer::OnEnable() {
    if (playsOnEnable)
        Play();
}

void ClipPlayer::LateUpdate() {
    if (!_playing)
        return;
    _elapsed = clip.Apply(_elapsed + Time::Delta());
    if (clip.IsOver(_elapsed)) {
        // Cleared before the signal, so that a listener may call Play again without having it
        // undone here.
        _playing = false;
        onFinished.Emit();
    }
}

} // namespace engine

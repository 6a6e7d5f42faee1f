/*
 * Scrolls a content rectangle by moving its local position along one axis. The offset is 0 at the
 * start and `Range` at the far end, and may pass either for a while. During a drag, `Drag` sets
 * the offset and `LateUpdate` measures the speed; after `EndDrag`, `LateUpdate` glides on with
 * that speed and pulls the content back from beyond its ends. Jumps cancel both the drag and the
 * glide.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

// Rates are per second, speeds in canvas units a second.
constexpr float GlideDecay = 3;
constexpr float OvershootDecay = 30;
constexpr float SpringRate = 14;
constexpr float SpeedSmoothing = 18;
constexpr float RestingSpeed = 8;
constexpr float CatchSpeed = 250;
/// One notch of the wheel glides about 110 units.
constexpr float WheelSpeed = 110 * GlideDecay;
constexpr float MaxStretch = 160;
constexpr float MinThumbLength = 40;

/// How far the content follows a finger that is `excess` beyond an end.
float Resist(float excess) {
    // Starts at about half the finger's pace and approaches `MaxStretch` without reaching it: an
    // excess of 320 gives 320 * 160 / 640 = 80.
    return excess * MaxStretch / (std::abs(excess) + 2 * MaxStretch);
}

} // namespace

ScrollView& ScrollView::AddTo(GameObject& object, Axis axis) {
    RectTransform::Of(object);
    object.Add<RectMask>();
    RectTransform& content = RectTransform::Of(object.AddChild("content"));
    const bool vertical = axis == Axis::Vertical;
    content.anchorMin = vertical ? Anchor::TopLeft : Anchor::BottomLeft;
    content.anchorMax = vertical ? Anchor::TopRight : Anchor::TopLeft;
    content.pivot = vertical ? Anchor::Top : Anchor::Left;
    // Across, the content is stretched to the view's size. Along the axis it has no length until a
    // layout or the caller gives it one.
    content.sizeDelta = {};

    ScrollView& view = object.Add<ScrollView>();
    view.content = content;
    view.axis = axis;
    return view;
}

float ScrollView::Progress() const {
    const float range = Range();
    return range > 0 ? std::clamp(Offset() / range, 0.f, 1.f) : 0;
}

void ScrollView::SetProgress(float progress) {
    // The range depends on the content's length, which is out of date if children were just added.
    // `content` has to be set here.
    if (Layout* layout = FindPart<Layout>(content->Object()))
        layout->Arrange();
    JumpTo(progress * Range());
}

void ScrollView::Reveal(const RectTransform& descendant) {
    LayOutCanvases();
    const Rect view = LocalRectOf(Object());
    const Rect box =
        (Object().ToWorld().Inverse() * descendant.Object().ToWorld()).Bounds(descendant.LocalRect());
    // How far the box has to move to get inside. If the view ends at 100 and the box reaches 160,
    // the shift is -60; a box already inside gives zero.
    const Vec2 shift = glm::max(view.min - box.min, 0.f) + glm::min(view.max - box.max, 0.f);
    JumpTo(Offset() + glm::dot(shift, Forward()));
}

void ScrollView::BeginDrag() {
    // `_lastOffset` is set too, or the first measured speed would include movement from before the
    // drag.
    _dragStart = _lastOffset = Offset();
    _velocity = 0;
}

void ScrollView::Drag(Vec2 fromStart) {
    // A jump during a drag resets `_dragStart`, so the remaining moves of that press do nothing.
    if (!_dragStart)
        return;
    const float wanted = *_dragStart + glm::dot(fromStart, Forward());
    const float allowed = std::clamp(wanted, 0.f, Range());
    SetOffset(allowed + Resist(wanted - allowed));
}

void ScrollView::Wheel(float notches) {
    const float push = -notches * WheelSpeed;
    const bool hasRoom = push < 0 ? Offset() > 0 : Offset() < Range();
    // Notches the same way add up, while one against the glide replaces it: from 330, another such
    // notch gives 660 and an opposite one -330.
    if (hasRoom && !_dragStart)
        _velocity = push * _velocity > 0 ? _velocity + push : push;
}

bool ScrollView::Catch() {
    return std::abs(std::exchange(_velocity, 0)) > CatchSpeed;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    if (!content || seconds <= 0)
        return;
    if (_dragStart) {
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        // Smoothed over frames, so one uneven frame does not decide the glide. A finger that rests
        // before it lifts brings the speed down towards zero.
        _velocity = Lerp(speed, _velocity, std::exp(-SpeedSmoothing * seconds));
    } else {
        Glide(seconds);
    }
    if (thumb)
        PlaceThumb();
}

float ScrollView::Range() const {
    return content ? std::max(Length(content->LocalRect()) - Length(LocalRectOf(Object())), 0.f) : 0;
}

float ScrollView::Offset() const {
    return content ? glm::dot(content->Object().LocalPosition(), Forward()) : 0;
}

void ScrollView::SetOffset(float offset) {
    if (!content)
        return;
    // Keeps the position across the axis as it is.
    const Vec2 across = content->Object().LocalPosition() * (1.f - glm::abs(Forward()));
    content->Object().SetLocalPosition(across + Forward() * offset);
}

void ScrollView::JumpTo(float offset) {
    _dragStart.reset();
    _velocity = 0;
    SetOffset(std::clamp(offset, 0.f, Range()));
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float allowed = std::clamp(offset, 0.f, Range());
    // Only the part beyond an end shrinks; within 0.05 seconds it halves, as exp(-0.7) is about
    // 0.5. The speed also decays faster out there.
    const float excess = (offset - allowed) * std::exp(-SpringRate * seconds);
    _velocity *= std::exp(-(excess == 0 ? GlideDecay : OvershootDecay) * seconds);
    if (std::abs(_velocity) < RestingSpeed)
        _velocity = 0;
    SetOffset(std::abs(excess) < 0.1f ? allowed : allowed + excess);
}

void ScrollView::PlaceThumb() {
    const float range = Range();
    thumb->Object().SetActive(range > 0);
    if (range <= 0)
        return;
    const bool vertical = axis == Axis::Vertical;
    const float track = Length(LocalRectOf(Object()));
    // A view of 400 over content of 1600 has a range of 1200 and a thumb of 160000 / 1600 = 100.
    // The outer minimum keeps the thumb within a very short track.
    const float length = std::min(std::max(track * track / (track + range), MinThumbLength), track);
    const float along = length / 2 + Progress() * (track - length);
    const float width = vertical ? thumb->Size().x : thumb->Size().y;
    if (vertical)
        thumb->Place(Anchor::TopRight, {-width / 2, -along}, {width, length});
    else
        thumb->Place(Anchor::BottomLeft, {along, width / 2}, {length, width});
}

} // namespace engine

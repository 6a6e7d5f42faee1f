/*
 * Turns queued presses, moves, releases and wheel turns into clicks and scrolling. Events collect
 * in a queue until the input phase, where a small state machine handles them in order: a press
 * picks a control and a scroll view, a move may turn the press into a drag, and a release clicks
 * or lets the view go. Hit tests go from the front canvas to the back, and within each from the
 * last child to the first. A change of the pause state drops what is queued and lifts the finger.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

namespace engine::Pointer {
namespace {

/// How far a press may stray, in a scroll view's units, before it becomes a drag.
constexpr float DragThreshold = 10;

bool CatchesTaps(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const Graphic* graphic = AsPart<Graphic>(*component);
        return graphic ? graphic->catchesTaps
                       : AsPart<Clickable>(*component) || AsPart<ScrollView>(*component);
    });
}

bool Contains(const GameObject& object, Vec2 canvasPoint) {
    return LocalRectOf(object).Contains(object.ToWorld().Inverse().Point(canvasPoint));
}

GameObject* FrontmostAt(GameObject& object, Vec2 canvasPoint) {
    const CanvasGroup* group = FindPart<CanvasGroup>(object);
    // This rules out the whole subtree, not just the object. An object scaled to nothing has a
    // determinant of 0 and no inverse to test the point with.
    if (!object.IsActive() || (group && !group->blocksTaps) || object.ToWorld().Determinant() == 0)
        return nullptr;
    if (FindPart<RectMask>(object) && !Contains(object, canvasPoint))
        return nullptr;
    // Later siblings lie in front, and children in front of their parent, so the object itself is
    // tried last.
    for (GameObject& child : object.Children() | std::views::reverse)
        if (GameObject* hit = FrontmostAt(child, canvasPoint))
            return hit;
    return CatchesTaps(object) && Contains(object, canvasPoint) ? &object : nullptr;
}

/// The object whose controls a tap on `hit` is for; null if there is none.
GameObject* ReceiverOf(const GameObject* hit) {
    const Clickable* control = FindPartAbove<Clickable>(hit);
    return control ? &control->Object() : nullptr;
}

// Compares roles itself instead of using `AsPart`, so that a control disabled during a press is
// still told when the press ends.
void ShowPressed(const GameObject& receiver, bool pressed) {
    for (const auto& component : receiver.Components())
        if (component->RoleOnCanvas() == WidgetRole::Clickable)
            static_cast<Clickable&>(*component).SetPressed(pressed);
}

/// A way across the screen, in the view's own units.
Vec2 WithinView(const ScrollView& view, Vec2 pixels) {
    // `Vector` leaves the translation out, as this is a distance and not a place. Without a canvas
    // the way is zero, so no drag begins.
    const Canvas* canvas = FindPartAbove<Canvas>(&view.Object());
    return canvas ? (canvas->ToScreen() * view.Object().ToWorld()).Inverse().Vector(pixels) : Vec2();
}

class Finger {
public:
    enum class Act { Press, Move, Release, Cancel, Wheel };

    struct Event {
        Act act;
        Vec2 point{};
        float notches = 0;
    };

    Finger() {
        Engine::Current().On(Phase::Input, [this] { HandleQueue(); });
        Engine::Current().On(Phase::PauseChanged, [this] {
            _queue.clear();
            Lift();
        });
    }

    void Queue(Event event) { _queue.push_back(event); }

private:
    void HandleQueue() {
        // After the swap, an event queued by a handler lands in the other vector. It waits for the
        // next input phase and does not disturb the loop.
        std::swap(_queue, _handling);
        for (const Event& event : _handling)
            Guarded([&] { Handle(event); });
        _handling.clear();
    }

    void Handle(const Event& event) {
        switch (event.act) {
        case Act::Press:
            return Press(event.point);
        case Act::Move:
            return Move(event.point);
        case Act::Release:
            return Release(event.point);
        case Act::Cancel:
            return Lift();
        case Act::Wheel:
            if (ScrollView* view = FindPartAbove<ScrollView>(HitTest(event.point)))
                view->Wheel(event.notches);
        }
    }

    void Press(Vec2 point) {
        Lift();
        const GameObject* hit = HitTest(point);
        _start = point;
        _view = FindPartAbove<ScrollView>(hit);
        const Clickable* control = FindPartAbove<Clickable>(hit);
        // `Catch` comes first, so a touch stops a glide even where there is no control. After a
        // fast glide the button gets nothing, but `_view` stays set and a drag can still follow.
        if ((_view && _view->Catch()) || !control)
            return;
        _receiver = control->Object();
        _clicksOnRelease = !control->clicksOnPress;
        ShowPressed(*_receiver, control->IsInteractable());
        if (control->clicksOnPress)
            BubbleClick(*_receiver);
    }

    void Move(Vec2 point) {
        // Once the finger has strayed too far, the button loses the press for good; coming back
        // within the threshold does not restore it.
        if (_view && !_dragging && glm::length(WithinView(*_view, point - _start)) > DragThreshold) {
            DropReceiver();
            _dragging = true;
            _view->BeginDrag();
        }
        // Without a drag, leaving the control only shows it as released. `_receiver` is kept, so
        // sliding back onto it shows it pressed again and a release there still clicks.
        if (_view && _dragging)
            _view->Drag(WithinView(*_view, point - _start));
        else if (_receiver && ReceiverOf(HitTest(point)) != _receiver.Get())
            ShowPressed(*_receiver, false);
        else if (const Clickable* control = _receiver ? FindPart<Clickable>(*_receiver) : nullptr)
            ShowPressed(*_receiver, control->IsInteractable());
    }

    void Release(Vec2 point) {
        // The last move may itself start a drag and drop the receiver, so the receiver is read
        // after it. `Lift` then resets the state before the click runs, and the new hit test makes
        // sure that the finger is still on the same control.
        Move(point);
        GameObject* receiver = _clicksOnRelease ? _receiver.Get() : nullptr;
        Lift();
        if (receiver && ReceiverOf(HitTest(point)) == receiver)
            BubbleClick(*receiver);
    }

    void Lift() {
        DropReceiver();
        // The exchange stands first so that the flag is cleared even if the view is null.
        if (std::exchange(_dragging, false) && _view)
            _view->EndDrag();
        _view = nullptr;
    }

    void DropReceiver() {
        if (const Ref<GameObject> receiver = std::exchange(_receiver, nullptr))
            ShowPressed(*receiver, false);
    }

    std::vector<Event> _queue;
    std::vector<Event> _handling;
    Vec2 _start{};
    Ref<GameObject> _receiver;
    Ref<ScrollView> _view;
    bool _clicksOnRelease = false;
    bool _dragging = false;
};

} // namespace

void Press(Vec2 point) {
    Singleton<Finger>().Queue({Finger::Act::Press, point});
}

void Move(Vec2 point) {
    Singleton<Finger>().Queue({Finger::Act::Move, point});
}

void Release(Vec2 point) {
    Singleton<Finger>().Queue({Finger::Act::Release, point});
}

void Cancel() {
    Singleton<Finger>().Queue({Finger::Act::Cancel});
}

void Wheel(Vec2 point, float notches) {
    Singleton<Finger>().Queue({Finger::Act::Wheel, point, notches});
}

GameObject* HitTest(Vec2 point) {
    LayOutCanvases(); // an earlier tap of the same frame may have opened something
    for (Canvas* canvas : RunningCanvases() | std::views::reverse) {
        const Vec2 canvasPoint = canvas->ToScreen().Inverse().Point(point);
        // A point outside this canvas ends the search; the canvases behind it are not tried.
        if (!canvas->LocalRect().Contains(canvasPoint))
            return nullptr;
        if (GameObject* hit = FrontmostAt(canvas->Object(), canvasPoint))
            return hit;
    }
    return nullptr;
}

} // namespace engine::Pointer

/*
 * Works out where a tap on a widget lands and what would receive it, by asking the pointer's own
 * hit test. Callers scroll first and test afterwards, as both the center and the hit depend on the
 * present layout.
 */
#include "driver/Reach.h"

#include "driver/ObjectPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace tools {
namespace {

using namespace engine;

// An object is within itself; null is within nothing.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

void CollectControls(GameObject& object, std::vector<GameObject*>& controls) {
    if (!object.IsActive())
        return;
    // A control that is not interactable is left out, but its children are still searched.
    if (const Clickable* control = FindPart<Clickable>(object); control && control->IsInteractable())
        controls.push_back(&object);
    for (GameObject& child : object.Children())
        CollectControls(child, controls);
}

} // namespace

Vec2 CenterOf(const GameObject& widget) {
    const Canvas* canvas = FindPartAbove<Canvas>(&widget);
    const Vec2 center = widget.ToWorld().Point(LocalRectOf(widget).Center());
    // Without a canvas above it the point stays in world coordinates.
    return canvas ? canvas->ToScreen().Point(center) : center;
}

void ScrollIntoView(const GameObject& widget) {
    const RectTransform* rect = FindPartAbove<RectTransform>(&widget);
    // Goes on past the first view, because scroll views may be nested; the innermost is moved
    // first.
    for (const GameObject* above = widget.Parent(); rect && above; above = above->Parent())
        if (ScrollView* view = FindPart<ScrollView>(*above))
            view->Reveal(*rect);
}

std::optional<std::string> WhyNotTappable(const GameObject& widget) {
    if (!FindPartAbove<Canvas>(&widget))
        return "is not on a visible canvas";
    // Scrolling or a change of content may have left old positions, which would put the center in
    // the wrong place.
    LayOutCanvases();
    const GameObject* hit = Pointer::HitTest(CenterOf(widget));
    if (!hit)
        return "is off the screen or takes no taps";

    // A control must get the tap itself. Anything else, such as a caption or a card, stands for the
    // control that it is in or that it holds.
    const Clickable* receiver = FindPartAbove<Clickable>(hit);
    // A caption in a button passes by the first half, since both lead to the same control. A plain
    // card whose button lies in its middle passes by the second. The check for null keeps two
    // missing controls from counting as equal.
    const bool reached = (receiver && receiver == FindPartAbove<Clickable>(&widget)) ||
                         (!FindPart<Clickable>(widget) && IsWithin(hit, widget));
    if (!reached)
        return "is covered by " + PathOf(*hit);
    // There is no receiver when a plain widget was hit that no control contains.
    if (receiver && !receiver->IsInteractable())
        return "is not interactable";
    return std::nullopt;
}

std::vector<GameObject*> InteractableControls() {
    std::vector<GameObject*> controls;
    for (Canvas* canvas : RunningCanvases())
        CollectControls(canvas->Object(), controls);
    return controls;
}

} // namespace tools

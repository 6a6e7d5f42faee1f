#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Frame.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color PressedTint{0.84f, 0.84f, 0.84f};
constexpr Color DimmedTint{0.58f, 0.58f, 0.58f};
constexpr Affine PressedSink{.origin = {0, -3}};

void LayOutChildren(GameObject& object, const Rect& rect) {
    for (GameObject& child : object.Children()) {
        if (!child.IsActive())
            continue;
        if (Layout* layout = FindPart<Layout>(child))
            layout->Arrange();
        RectTransform* own = FindPart<RectTransform>(child);
        LayOutChildren(child, own ? own->SettleIn(rect) : Rect());
    }
}

/// Applies an object's group, control and mask. `painter` draws in canvas units, before and after.
Painter Enter(const GameObject& object, Painter painter) {
    if (const CanvasGroup* group = FindPart<CanvasGroup>(object))
        painter.tint.a *= std::clamp(group->alpha, 0.f, 1.f);
    for (const auto& component : ComponentsPlaying(object, WidgetRole::Clickable)) {
        const Clickable* control = AsPart<Clickable>(*component);
        const ControlLook look = control ? control->Look() : ControlLook::Normal;
        if (look == ControlLook::Pressed)
            painter = painter.Tinted(PressedTint).Within(PressedSink);
        else if (look == ControlLook::Dimmed)
            painter = painter.Tinted(DimmedTint);
    }
    if (FindPart<RectMask>(object)) {
        const Rect box = (painter.toScreen * object.ToWorld()).Bounds(LocalRectOf(object));
        const Rect outer = painter.clip.value_or(box);
        painter.clip = Rect{glm::max(box.min, outer.min), glm::min(box.max, outer.max)};
    }
    return painter;
}

bool LeavesNothing(const Painter& painter) {
    const Vec2 window = painter.clip ? painter.clip->Size() : Vec2(1);
    return painter.tint.a <= 0 || window.x <= 0 || window.y <= 0;
}

/// What a cell holds may hang over its edges, so it counts as twice its size.
bool IsScrolledAway(const GameObject& cell, const Painter& painter) {
    const Rect rect = LocalRectOf(cell);
    const Rect reach = Rect::Around(rect.Center(), 2.f * rect.Size());
    return rect != Rect() && !(painter.toScreen * cell.ToWorld()).Bounds(reach).Overlaps(*painter.clip);
}

void DrawTree(const GameObject& object, const Painter& outer) {
    const Painter painter = Enter(object, outer);
    if (LeavesNothing(painter) || object.ToWorld().Determinant() == 0)
        return;
    for (const auto& component : ComponentsPlaying(object, WidgetRole::Graphic))
        if (const Graphic* graphic = AsPart<Graphic>(*component))
            Guarded([&] { graphic->Draw(painter.Within(object.ToWorld()), LocalRectOf(object)); });
    const bool isMaskedList = painter.clip && FindPart<Layout>(object);
    for (const GameObject& child : object.Children())
        if (child.IsActive() && !(isMaskedList && IsScrolledAway(child, painter)))
            DrawTree(child, painter);
}

void DrawCanvases(PassOrder side, const Painter& screen) {
    for (const Canvas* canvas : RunningCanvases())
        if ((canvas->sortingOrder < 0) == (side == PassOrder::BehindWorld))
            DrawTree(canvas->Object(), screen.Within(canvas->ToScreen()));
}

struct Canvases {
    Canvases() {
        Engine::Current().On(Phase::Layout, LayOutCanvases);
        for (const PassOrder side : {PassOrder::BehindWorld, PassOrder::OverWorld})
            AddScreenPass(side, [side](const Painter& screen) { DrawCanvases(side, screen); });
    }

    std::vector<Canvas*> running;
};

} // namespace

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = FindPart<CanvasScaler>(Object());
    if (!scaler)
        return 1;
    const Vec2 ratio = glm::max(Screen::Current().Size(), 1.f) / scaler->referenceResolution;
    return std::pow(ratio.x, 1 - scaler->matchWidthOrHeight) * std::pow(ratio.y, scaler->matchWidthOrHeight);
}

Rect Canvas::LocalRect() const {
    return Rect::Around({}, Screen::Current().Size() / ScaleFactor());
}

Affine Canvas::ToScreen() const {
    const float scale = ScaleFactor();
    return {{scale, 0}, {0, scale}, Screen::Current().Size() / 2.f};
}

void Canvas::OnEnable() {
    Singleton<Canvases>().running.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Singleton<Canvases>().running, this);
}

std::span<Canvas* const> RunningCanvases() {
    std::vector<Canvas*>& running = Singleton<Canvases>().running;
    // An order may be set at any time. An insertion sort is stable, and allocates nothing.
    for (auto next = running.begin(); next != running.end(); ++next) {
        const int order = (*next)->sortingOrder;
        std::rotate(std::ranges::upper_bound(running.begin(), next, order, {}, &Canvas::sortingOrder), next,
                    next + 1);
    }
    return running;
}

void LayOutCanvases() {
    for (Canvas* canvas : RunningCanvases()) {
        if (Layout* layout = FindPart<Layout>(canvas->Object()))
            layout->Arrange();
        LayOutChildren(canvas->Object(), canvas->LocalRect());
    }
}

} // namespace engine

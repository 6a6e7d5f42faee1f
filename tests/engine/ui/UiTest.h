#pragma once

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "support/EngineTest.h"

namespace engine {

/// A canvas of 600 x 960 units, scaled by width. Points are in pixels from the screen's bottom left.
class UiTest : public support::EngineTest {
protected:
    static GameObject& AddCanvas(int order) {
        GameObject& object = Scenes::CreateObject("canvas");
        object.Add<Canvas>(order);
        object.Add<CanvasScaler>();
        return object;
    }

    static GameObject& AddBox(GameObject& parent, Vec2 size, Vec2 offset = {}, Vec2 anchor = Anchor::Center) {
        return RectTransform::Of(parent.AddChild("box")).Place(anchor, offset, size).Object();
    }

    /// A click appends `mark` to `clicks`.
    Button& AddButton(GameObject& object, char mark) {
        Button& button = object.Add<Button>();
        button.onClick.Connect([this, mark] { clicks += mark; });
        return button;
    }

    /// The marks of what a tap there clicks.
    std::string Tap(Vec2 point) {
        Pointer::Press(point);
        RunFrames();
        Pointer::Release(point);
        RunFrames();
        return std::exchange(clicks, {});
    }

    static std::array<int, 4> Pixels(GameObject& widget) {
        const Rect rect = RectTransform::Of(widget).ScreenRect();
        const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
        return {round(rect.min.x), round(rect.min.y), round(rect.max.x), round(rect.max.y)};
    }

    static constexpr Vec2 Middle{300, 480};
    GameObject& canvas = AddCanvas(0);
    std::string clicks;
};

} // namespace engine

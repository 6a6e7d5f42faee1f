#pragma once

#include "engine/scene/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace tools {

/// The middle of a widget, in pixels from the screen's bottom left.
engine::Vec2 CenterOf(const engine::GameObject& widget);

/// Scrolls every view that the widget is in until it shows.
void ScrollIntoView(const engine::GameObject& widget);

/// Why a tap on the middle of a widget would not work, such as "is covered by …"; nothing if it would.
std::optional<std::string> WhyNotTappable(const engine::GameObject& widget);

/// The objects of all visible canvases that would act on a click, whether or not one can reach them.
std::vector<engine::GameObject*> InteractableControls();

} // namespace tools

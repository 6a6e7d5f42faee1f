#pragma once

#include "engine/render/Painter.h"

#include <functional>

namespace engine {

/// Which side of the world a screen pass is drawn on.
enum class PassOrder { BehindWorld, OverWorld };

/// Has `draw` called for every frame that is drawn, with a painter in screen pixels.
void AddScreenPass(PassOrder order, std::function<void(const Painter&)> draw);

/// The triangles of the current state of the game. They are good until the next call.
const DrawList& ComposeFrame();

} // namespace engine

/*
 * Defines the configuration values that need the engine's physics, render and screen headers.
 */
#include "Game/Configs/GameConfigs.h"

#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace Game {

const SortingLayer Visuals::SortingLayerItem = SortingLayer::Items;

int GamePhysics::ItemLayer() {
    return Physics::Layer("Items");
}

std::uint32_t GamePhysics::ItemLayerMask() {
    return Physics::MaskOf(ItemLayer());
}

// A 600 by 960 screen gives 0.625, the same as `StandardRatio`.
float Window::CurrentRatio() {
    const Vec2 size = Screen::Current().Size();
    return size.x / size.y;
}

} // namespace Game

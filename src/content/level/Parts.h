#pragma once

#include "Game/Configs/GameConfigs.h"
#include "content/Prelude.h"
#include "engine/render/Renderer.h"

// What the level's scene, items and effects share.
namespace content {

/// The winch's axle. The miner's object and each level's root stand on it, so level files measure from it.
constexpr Vec2 RopePivot{0, 2.76f};

/// Drawing orders on the items' layer. An item on the hook is raised above the rope, and under the claw.
namespace Order {
constexpr int Item = 0;
constexpr int Rope = 50;
constexpr int Claw = 200;
} // namespace Order

inline GameObject& AddChildAt(GameObject& parent, std::string name, Vec2 position) {
    GameObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(position);
    return child;
}

/// `name` is within the atlas "world".
inline Sprite WorldSprite(std::string_view name) {
    return Sprite("world/" + std::string(name));
}

/// A child that shows a sprite of that atlas on the items' layer.
inline SpriteRenderer& AddPicture(GameObject& parent, std::string name, std::string_view sprite,
                                  int order = Order::Item, Vec2 position = {}) {
    auto& picture = AddChildAt(parent, std::move(name), position).Add<SpriteRenderer>(WorldSprite(sprite));
    picture.sortingLayer = Visuals::SortingLayerItem;
    picture.sortingOrder = order;
    return picture;
}

} // namespace content

#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// Queries return a snapshot, and see what has been moved or disabled in the same frame.
namespace engine::Physics {

using LayerMask = std::uint32_t;
constexpr LayerMask AllLayers = ~LayerMask{0};

/// The number of a layer for `GameObject::SetLayer`, given out at first use. "Default" is 0.
int Layer(std::string_view name);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Oldest collider first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = AllLayers);

struct Hit {
    Ref<Collider> collider;
    /// How far the circle had moved: 0 for what it starts inside.
    float distance = 0;
};

/// All that a circle meets on its way, nearest first. `distance` may be infinite.
std::vector<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                            LayerMask layers = AllLayers);

} // namespace engine::Physics

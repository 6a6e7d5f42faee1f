#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// There are no shaders: an effect is geometry, driven by the material's named parameters.
enum class MaterialEffect {
    None,
    /// On a mesh: a wave runs down it. "_Amplitude" (world units), "_Frequency" (waves per unit).
    Wobble,
    /// On an image: only what lies outside a circle is drawn. "_CenterX" and "_CenterY" (0 to 1 across
    /// the screen), "_Radius" (in lengths of the image's longer side).
    CircleReveal,
};

/// A value: whoever holds one has their own.
struct Material {
    MaterialEffect effect = MaterialEffect::None;
    /// Multiplies the colour of what is drawn.
    Color tint;
    std::vector<std::pair<std::string, float>> parameters;

    /// 0 if it was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
};

} // namespace engine

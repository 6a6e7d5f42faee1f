#pragma once

#include "baker/Bitmap.h"

namespace tools {

struct PackedAtlas {
    Bitmap texture;
    /// Where each picture went.
    std::vector<baked::Box> boxes;
};

/// Packs pictures into as small a texture as it can. Each is ringed with a copy of its outermost texels,
/// so that filtering never reaches a neighbour. Throws if they need more than 4096 x 4096 texels.
PackedAtlas Pack(const std::vector<Bitmap>& pictures);

} // namespace tools

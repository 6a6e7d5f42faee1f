#pragma once

#include "engine/render/BakedFormat.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>

namespace engine {

/// What the baked textures hold. An atlas's index is read when one of its sprites is first asked for;
/// its texels are the back end's business.
class Atlases {
public:
    static Atlases& Current();

    /// Null if there is no such sprite.
    const SpriteInfo* Find(std::string_view name);

    /// Gives an atlas that is not made of sprites its number.
    TextureId AddTexture(std::string_view atlas);
    const std::string& NameOf(TextureId texture) const { return _textures.at(texture); }

    /// The bytes of an atlas's file, if there is one.
    static std::optional<std::string> Read(std::string_view atlas, std::string_view ending);

private:
    void LoadIndex(std::string_view atlas);

    std::vector<std::string> _textures;
    std::map<std::string, SpriteInfo, std::less<>> _sprites;
};

/// A box of a texture as texture coordinates, in the manner of `SpriteInfo::uv`.
Rect UvOf(const baked::Box& box, baked::Size texture);

} // namespace engine

/*
 * Finds sprites by name, and reads the index of an atlas when a lookup first needs it. `Find`
 * works out the atlas from the sprite's name and has `LoadIndex` fill the shared map. A texture's
 * number is its place in `_textures`, so sprite atlases and those added through `AddTexture` count
 * in one sequence.
 */
#include "engine/render/Atlases.h"

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

// "ui/button" lies in "ui", while a backdrop is an atlas of its own under its full name.
std::string_view AtlasOf(std::string_view sprite) {
    return sprite.starts_with("backdrops/") ? sprite : sprite.substr(0, sprite.find('/'));
}

Vec2 ToVector(baked::Size size) {
    return {size.width, size.height};
}

SpriteInfo Describe(const baked::Sprite& sprite, TextureId texture, baked::Size textureSize) {
    const Vec2 size = ToVector(sprite.box.size) / float{baked::Scale};
    // The baked `top` is y down and the bounds are y up: a height of 20 with a `top` of -15 spans
    // -5 to 15.
    const Vec2 bottomLeft(sprite.left, -sprite.top - size.y);
    const auto [left, top, right, bottom] = sprite.border;
    return {.name = {sprite.name.begin(), std::ranges::find(sprite.name, '\0')},
            .texture = texture,
            .uv = UvOf(sprite.box, textureSize),
            .bounds = {bottomLeft, bottomLeft + size},
            .border = {left, top, right, bottom}};
}

} // namespace

Atlases& Atlases::Current() {
    return Singleton<Atlases>();
}

const SpriteInfo* Atlases::Find(std::string_view name) {
    if (std::ranges::find(_textures, AtlasOf(name)) == _textures.end())
        LoadIndex(AtlasOf(name));
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

TextureId Atlases::AddTexture(std::string_view atlas) {
    _textures.emplace_back(atlas);
    return static_cast<TextureId>(_textures.size() - 1);
}

std::optional<std::string> Atlases::Read(std::string_view atlas, std::string_view ending) {
    return ReadFile(Resources::AssetDir() / "atlases" / std::string(atlas).append(ending));
}

void Atlases::LoadIndex(std::string_view atlas) {
    const auto file = Read(atlas, ".sprites");
    if (!file)
        return;
    baked::Reader reader(*file);
    const auto textureSize = reader.Take<baked::Size>();
    const auto sprites = reader.TakeList<baked::Sprite>();
    // Numbered only once the lists are read, so a file cut short throws before the atlas counts as
    // loaded.
    const TextureId texture = AddTexture(atlas);
    for (const baked::Sprite& sprite : sprites) {
        const SpriteInfo info = Describe(sprite, texture, textureSize);
        _sprites.emplace(info.name, info);
    }
}

Rect UvOf(const baked::Box& box, baked::Size texture) {
    // Texture rows run downwards, so `min` takes the box's lower edge, which has the larger y.
    return {Vec2(box.x, box.y + box.size.height) / ToVector(texture),
            Vec2(box.x + box.size.width, box.y) / ToVector(texture)};
}

} // namespace engine

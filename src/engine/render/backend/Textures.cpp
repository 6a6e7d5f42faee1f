/*
 * Loads textures when a frame needs them and holds them to a memory budget by dropping the ones
 * unused for longest. `Prepare` marks all of a frame's textures before loading any, because a load
 * may evict others and the marks are what keep this frame's own. Loading unpacks the baked file
 * strip by strip, so the whole picture is never held unpacked in a buffer here.
 */
#include "engine/render/backend/Textures.h"

#include "engine/render/Atlases.h"

#include <algorithm>

#include <SDL.h>
#include <zstd.h>

namespace engine {
namespace {

constexpr std::size_t BytesPerTexel = 4;

/// False if a strip is damaged.
bool Fill(SDL_Texture& texture, baked::Size size, baked::Reader& strips) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    const std::size_t pitch = BytesPerTexel * size.width;
    const auto texels = std::make_unique_for_overwrite<char[]>(pitch * baked::StripRows);
    for (int y = 0; y < size.height; y += baked::StripRows) {
        // The last strip may be shorter: if strips had 64 rows, a height of 150 would give 64, 64
        // and 22.
        const SDL_Rect strip{0, y, size.width, std::min(baked::StripRows, size.height - y)};
        const std::size_t bytes = pitch * strip.h;
        // Each strip is stored as a 32-bit length followed by that many packed bytes.
        const std::string_view packed = strips.TakeBytes(strips.Take<std::uint32_t>());
        // Zstandard reports errors as sizes too large to match, so one comparison catches both a
        // failure and a short strip.
        if (ZSTD_decompressDCtx(context.get(), texels.get(), bytes, packed.data(), packed.size()) != bytes)
            return false;
        sdl::Check(SDL_UpdateTexture(&texture, &strip, texels.get(), static_cast<int>(pitch)) == 0,
                   "fill a texture");
    }
    return true;
}

} // namespace

void Textures::Prepare(const DrawList& frame) {
    ++_frame;
    for (const DrawList::Batch& batch : frame.Batches()) {
        // Slots are indexed by texture id; the maximum keeps the list from shrinking when a frame
        // uses only low ids.
        _slots.resize(std::max<std::size_t>(_slots.size(), batch.texture + 1));
        _slots[batch.texture].lastFrame = _frame;
    }
    for (const DrawList::Batch& batch : frame.Batches())
        if (!Get(batch.texture))
            Load(batch.texture);
}

std::size_t Textures::LoadedBytes() const {
    std::size_t bytes = 0;
    for (const Slot& slot : _slots)
        bytes += slot.bytes;
    return bytes;
}

void Textures::Load(TextureId texture) {
    const std::string& name = Atlases::Current().NameOf(texture);
    const auto file = Atlases::Read(name, ".texture");
    if (!file)
        throw std::runtime_error("the texture " + name + " is missing");
    baked::Reader reader(*file);
    const auto size = reader.Take<baked::Size>();
    const std::size_t bytes = BytesPerTexel * size.width * size.height;
    // Room is made before the new texture exists, so the old ones are gone by the time it takes up
    // memory.
    MakeRoom(bytes);

    auto made = sdl::Own(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           size.width, size.height),
                         "make a texture");
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    if (!Fill(*made, size, reader))
        throw std::runtime_error("the texture " + name + " is damaged");
    // The slot is filled only after every strip has succeeded, so a failed load leaves no
    // half-filled texture behind.
    _slots[texture] = {std::move(made), bytes, _frame};
}

void Textures::MakeRoom(std::size_t bytes) {
    // An empty slot counts as used now, so it is not picked while an older texture remains. In
    // frame 9, with textures last used in frames 4 and 9, the first goes; after that the stalest
    // is of frame 9 and the loop gives up, even if over budget.
    const auto lastUse = [this](const Slot& slot) { return slot.texture ? slot.lastFrame : _frame; };
    while (LoadedBytes() + bytes > _budget) {
        Slot& stalest = *std::ranges::min_element(_slots, {}, lastUse);
        if (lastUse(stalest) == _frame)
            return;
        stalest = {};
    }
}

} // namespace engine

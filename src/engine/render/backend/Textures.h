#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/backend/Sdl.h"

namespace engine {

/// The baked textures that a renderer holds. Each is loaded when it is first drawn, and stays until its
/// memory is needed for another.
class Textures {
public:
    static constexpr std::size_t DefaultBudget = std::size_t{72} << 20;

    explicit Textures(SDL_Renderer& renderer, std::size_t budget = DefaultBudget)
        : _renderer(renderer), _budget(budget) {}

    /// Loads what a frame lacks. Only what a single frame needs can exceed the budget. Throws if a texture
    /// is missing or damaged.
    void Prepare(const DrawList& frame);
    /// Null unless it is loaded.
    SDL_Texture* Get(TextureId texture) const { return _slots.at(texture).texture.get(); }
    std::size_t LoadedBytes() const;

private:
    struct Slot {
        sdl::Owned<SDL_Texture> texture;
        std::size_t bytes = 0;
        std::int64_t lastFrame = 0;
    };

    void Load(TextureId texture);
    void MakeRoom(std::size_t bytes);

    SDL_Renderer& _renderer;
    std::size_t _budget;
    std::vector<Slot> _slots;
    std::int64_t _frame = 0;
};

} // namespace engine

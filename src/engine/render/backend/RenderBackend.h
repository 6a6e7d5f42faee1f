#pragma once

#include "engine/render/backend/Textures.h"

namespace engine {

/// Draws the lists of one engine into a window, which must outlive it.
class RenderBackend {
public:
    enum class Sync { Off, Vertical };

    RenderBackend(SDL_Window& window, Sync sync);

    /// Draws a frame with its top left corner at that pixel of the target, and bars around it.
    void Draw(const DrawList& frame, int left = 0, int top = 0);

    SDL_Renderer& Native() const { return *_renderer; }
    const Textures& GetTextures() const { return _textures; }

private:
    sdl::Owned<SDL_Renderer> _renderer;
    Textures _textures;
};

} // namespace engine

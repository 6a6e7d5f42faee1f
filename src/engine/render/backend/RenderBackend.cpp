/*
 * Replays a finished draw list through an SDL renderer, one geometry call per batch. Textures are
 * prepared first, then the whole target is cleared to the bar colour, and the batches follow
 * inside a viewport. Presenting the result is left to the caller.
 */
#include "engine/render/backend/RenderBackend.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr SDL_Color BarColor{0x1c, 0x12, 0x0e, 0xff};

// `Draw` hands the vertices to SDL through a cast, without copying, so size and offsets must
// agree.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

} // namespace

RenderBackend::RenderBackend(SDL_Window& window, Sync sync)
    : _renderer(
          sdl::Own(SDL_CreateRenderer(&window, -1, sync == Sync::Vertical ? SDL_RENDERER_PRESENTVSYNC : 0),
                   "start drawing")),
      _textures(*_renderer) {}

void RenderBackend::Draw(const DrawList& frame, int left, int top) {
    _textures.Prepare(frame);
    SDL_Renderer* const renderer = _renderer.get();
    const SDL_Rect picture{left, top, static_cast<int>(frame.ScreenSize().x),
                           static_cast<int>(frame.ScreenSize().y)};
    SDL_SetRenderDrawColor(renderer, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &picture);
    for (const auto& [texture, vertices] : frame.Batches())
        SDL_RenderGeometry(renderer, _textures.Get(texture),
                           reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), nullptr, 0);
    // Left in place, the viewport would shift and cut whatever is drawn next with this renderer.
    SDL_RenderSetViewport(renderer, nullptr);
}

} // namespace engine

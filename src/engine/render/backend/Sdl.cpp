#include "engine/render/backend/Sdl.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#if __has_feature(address_sanitizer)
// Graphics drivers keep memory in their statics, which would be reported as leaked once they are unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The desktop's message bus, which SDL uses in a real window, keeps its allocations to the end by design.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace engine::sdl {
namespace {

/// Left to itself, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still overrides this.
const char* DesktopDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

} // namespace

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Check(bool succeeded, std::string_view what) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    Check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

} // namespace engine::sdl

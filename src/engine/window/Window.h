#pragma once

#include "engine/render/backend/RenderBackend.h"
#include "engine/window/Picture.h"

#include <chrono>
#include <string>

union SDL_Event;

namespace engine {

/// The current engine's window on the desktop. It sizes the `Screen`, and its mouse is the `Pointer`.
class Window {
public:
    /// Without a size it takes one that suits the display. Throws if there is no display.
    Window(const std::string& title, std::optional<PixelSize> size);

    /// Passes on all that has happened, waiting up to `patience` for the first event.
    void HandleEvents(std::chrono::milliseconds patience = {});
    bool WasClosed() const { return _closed; }

    /// Shows the current state of the game.
    void Present();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void FollowState();
    /// From the desktop's units, which are larger than pixels on a high-DPI display.
    Vec2 ToScreen(int x, int y) const;

    sdl::Video _video{sdl::Video::Kind::Desktop};
    sdl::Owned<SDL_Window> _window;
    RenderBackend _backend;
    Picture _picture;
    Vec2 _pixelsPerPoint{1, 1};
    bool _closed = false;
};

/// Hands an address to the desktop's browser or mail program. A failure is logged.
void OpenUrlOnDesktop(const std::string& url);

} // namespace engine

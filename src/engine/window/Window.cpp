/*
 * Owns the desktop window and connects it to the engine. Each round, `HandleEvents` passes mouse
 * input on to the pointer and then reads the window's state again, which sets the picture's place,
 * the screen's size and whether the engine is paused. `Present` draws with the picture found
 * there. Mouse positions arrive in window points from the top left, and are turned into picture
 * pixels from the bottom left.
 */
#include "engine/window/Window.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Frame.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Pointer.h"

#include <algorithm>

#include <SDL.h>
#include <png.h>

namespace engine {
namespace {

constexpr PixelSize ReferenceSize{600, 960};
constexpr PixelSize LeastSize{150, 240};

/// The reference size, or a multiple of it on a very tall display; less where that leaves no room.
PixelSize SizeForDisplay() {
    SDL_Rect usable;
    // Without a known display size, the reference size has to do.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return ReferenceSize;
    const int room = usable.h * 94 / 100; // the title bar needs the rest
    // A usable height of 2160 leaves 2030, cut to 1920, so the window is 1200x1920. One of 700
    // leaves 658, which is below the reference and used as it is, with a width of 411.
    const int height = room < ReferenceSize.height ? room : room - room % ReferenceSize.height;
    return {height * ReferenceSize.width / ReferenceSize.height, height};
}

sdl::Owned<SDL_Window> Open(const std::string& title, PixelSize size) {
    // Lets the click that gives the window focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Hidden at first, because making the renderer may replace it with another.
    return sdl::Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.width, size.height,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "open a window");
}

void SetIcon(SDL_Window& window, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        return Log::Warning("Cannot read {}: {}", file.string(), png.message);
    // Set between the two reads, so that libpng converts whatever the file holds to the byte order
    // of the surface.
    png.format = PNG_FORMAT_RGBA;
    const auto icon =
        sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png.width), static_cast<int>(png.height),
                                                32, SDL_PIXELFORMAT_RGBA32),
                 "make the icon");
    if (png_image_finish_read(&png, nullptr, icon->pixels, icon->pitch, nullptr))
        SDL_SetWindowIcon(&window, icon.get());
}

} // namespace

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : _window(Open(title, size ? *size : SizeForDisplay())),
      _backend(*_window, RenderBackend::Sync::Vertical) {
    SetIcon(*_window, Resources::AssetDir() / "icon.png");
    SDL_SetWindowMinimumSize(_window.get(), LeastSize.width, LeastSize.height);
    SDL_ShowWindow(_window.get());
    // Comes after the window is shown, because a hidden window counts as out of sight and would
    // pause the engine.
    FollowState();
}

void Window::HandleEvents(std::chrono::milliseconds patience) {
    SDL_Event event;
    // Waits for the first event only; after that the timeout is 0, which empties the queue without
    // blocking.
    for (int wait = static_cast<int>(patience.count()); SDL_WaitEventTimeout(&event, wait); wait = 0)
        Handle(event);
    FollowState();
}

void Window::Present() {
    _backend.Draw(ComposeFrame(), _picture.left, _picture.top);
    SDL_RenderPresent(&_backend.Native());
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _closed = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        HandleMouse(event);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Engine::Current().SetFocused(true);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may never arrive once the focus is gone, so the press ends here without a
        // click.
        Pointer::Cancel();
        Engine::Current().SetFocused(false);
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        Pointer::Move(ToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Pointer::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        // Unlike a press, a release counts outside the picture too; otherwise a drag that ends
        // over a bar would stay held.
        Pointer::Release(ToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = ToScreen(event.button.x, event.button.y);
        // Presses on the bars are not for the game.
        if (Rect{{}, Screen::Current().Size()}.Contains(point))
            Pointer::Press(point);
    }
}

void Window::FollowState() {
    PixelSize pixels, points;
    SDL_GetRendererOutputSize(&_backend.Native(), &pixels.width, &pixels.height);
    SDL_GetWindowSize(_window.get(), &points.width, &points.height);
    // On a high-density display a window 600 points wide may have 1200 pixels, which makes 2
    // pixels per point.
    _pixelsPerPoint = Vec2(pixels.width, pixels.height) / Vec2(points.width, points.height);
    _picture = Picture::Within(pixels);

    Screen& screen = Screen::Current();
    screen.width = _picture.size.width;
    screen.height = _picture.size.height;

    const bool outOfSight = SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    Engine::Current().SetPaused(outOfSight);
    // Out of sight, the screen saver is allowed again even if the game asked the screen to stay
    // awake.
    if (screen.neverSleep && !outOfSight)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

Vec2 Window::ToScreen(int x, int y) const {
    // Half a point is added to aim at the middle of the point: at 2 pixels per point, x = 10
    // becomes 21, before the left bar is taken off.
    return _picture.ToScreen((Vec2(x, y) + 0.5f) * _pixelsPerPoint);
}

void OpenUrlOnDesktop(const std::string& url) {
    // A failure is logged and not reported to the caller.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace engine

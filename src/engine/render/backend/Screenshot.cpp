/*
 * Renders the composed frame into a texture with a hidden SDL window's renderer, reads the pixels
 * back into memory, and can write them out as a PNG. The window's own size does not matter,
 * because the drawing goes to a texture of the screen's size.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/render/Frame.h"
#include "engine/render/backend/RenderBackend.h"

#include <SDL.h>
#include <png.h>

namespace engine {
namespace {

constexpr int Channels = 4;

/// Kept for the life of the engine, so that its textures are loaded once.
struct Offscreen {
    // The order of the members matters: each needs the one before it, and they are destroyed in
    // reverse, so the video goes last.
    sdl::Video video{sdl::Video::Kind::Offscreen};
    sdl::Owned<SDL_Window> window =
        sdl::Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "draw offscreen");
    RenderBackend backend{*window, RenderBackend::Sync::Off};
};

} // namespace

Screenshot Screenshot::Take() {
    const DrawList& frame = ComposeFrame();
    Screenshot shot{static_cast<int>(frame.ScreenSize().x), static_cast<int>(frame.ScreenSize().y), {}};
    // Starting with a `size_t` keeps the whole product out of `int` arithmetic.
    shot.pixels.resize(std::size_t{Channels} * shot.width * shot.height);

    RenderBackend& backend = Singleton<Offscreen>().backend;
    SDL_Renderer* const renderer = &backend.Native();
    const auto target = sdl::Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                   shot.width, shot.height),
                                 "make room for a screenshot");
    sdl::Check(SDL_SetRenderTarget(renderer, target.get()) == 0, "draw a screenshot");
    backend.Draw(frame);
    // Reads from the current target, so the texture must still be set here. Rows are packed
    // without padding, as `At` and `SavePng` expect.
    sdl::Check(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                                    shot.width * Channels) == 0,
               "read a screenshot");
    return shot;
}

Color Screenshot::At(int x, int y) const {
    const auto channel = [&](int index) {
        // At a width of 100, the pixel at (3, 2) is number 203, and its red is byte 812. An index
        // past the end of the pixels throws.
        return static_cast<float>(pixels.at((y * width + x) * Channels + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 tells libpng that the rows are tightly packed, top row first.
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string() + ": " + png.message);
}

} // namespace engine

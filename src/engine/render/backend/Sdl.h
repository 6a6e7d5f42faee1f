#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Unless `succeeded`, throws "cannot <what>: <SDL's reason>".
void Check(bool succeeded, std::string_view what);

template <class T>
Owned<T> Own(T* made, std::string_view what) {
    Check(made != nullptr, what);
    return Owned<T>(made);
}

/// Keeps SDL's video running. It must outlive every window.
class Video {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws if there is no such display.
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

} // namespace engine::sdl

// The least that showing the game could cost: a program that opens the game's window and draws the
// triangles that the game recorded, through SDL alone. Its textures are the game's baked files.
// Usage: vantrelo-bench-bare FIRST_FRAME BUSY_FRAME
// It prints the steady clock's nanoseconds once the first frame is on the screen, then draws the busy
// frame for a second.

#include "app/FrameFile.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

#include <zstd.h>

namespace {

namespace fs = std::filesystem;

// The baked files must hold strips of exactly StripRows rows, since LoadTexture sizes its buffer
// and steps down the picture by it. With vsync on a 60 Hz display, BusyFrames comes to one second.
constexpr int Width = 600, Height = 960, StripRows = 64, BusyFrames = 60;

// The text comes from SDL's last error, so this must directly follow the SDL call it judges,
// before another call can replace the message.
void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(SDL_GetError());
}

std::string ReadAll(const fs::path& file) {
    // A missing file already throws in file_size. A read that comes up short sets the stream's
    // fail bit and throws below, so a partly filled string is never returned.
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

// Cuts a value off the front of the view, so that successive calls walk through the file. The
// bytes are copied with memcpy because a packed strip can have any length, and the value after it
// may then lie at an address that is not aligned for T.
template <class T>
T Take(std::string_view& bytes) {
    if (bytes.size() < sizeof(T))
        throw std::runtime_error("a texture ends too soon");
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

/// A size, then strips of rows, each a length and a Zstandard frame of RGBA texels.
SDL_Texture* LoadTexture(SDL_Renderer& renderer, const fs::path& file) {
    const std::string contents = ReadAll(file);
    // The view only points into `contents`, which must stay alive and unchanged until the last
    // strip is unpacked.
    std::string_view bytes = contents;
    const auto width = Take<std::int32_t>(bytes), height = Take<std::int32_t>(bytes);
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    Check(texture != nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Four bytes a texel: a texture 600 wide has rows of 2400 bytes, and the buffer for 64 rows
    // takes 153,600. That one buffer serves each strip in turn.
    const std::size_t pitch = 4 * static_cast<std::size_t>(width);
    const auto texels = std::make_unique_for_overwrite<char[]>(pitch * StripRows);
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    for (int y = 0; y < height; y += StripRows) {
        // The last strip may be shorter. A height of 150 gives strips of 64, 64 and 22 rows.
        const SDL_Rect strip{0, y, width, std::min(StripRows, height - y)};
        const auto packed = Take<std::uint32_t>(bytes);
        // The packed length comes from the file, so it is held against the bytes that are left
        // before anything is read. The room given to the decoder is that of this strip alone, and
        // a frame that unpacks to more is an error instead of an overrun.
        if (bytes.size() < packed || ZSTD_isError(ZSTD_decompressDCtx(context.get(), texels.get(),
                                                                      pitch * strip.h, bytes.data(), packed)))
            throw std::runtime_error("a texture is damaged: " + file.string());
        bytes.remove_prefix(packed);
        Check(SDL_UpdateTexture(texture, &strip, texels.get(), static_cast<int>(pitch)) == 0);
    }
    return texture;
}

class Bare {
public:
    Bare() {
        // The hint has to be set before SDL_Init, which is when SDL would install its handlers.
        // With it, SIGINT and SIGTERM keep their default action and end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        Check(SDL_Init(SDL_INIT_VIDEO) == 0);
        // The window starts hidden and is shown only once its renderer exists.
        _window = SDL_CreateWindow("Vantrelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        Check(_window != nullptr);
        // The -1 takes the first driver that supports the flags. Vsync makes each present wait for
        // the display, and nothing else paces the loop in main.
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
        Check(_renderer != nullptr);
        SDL_ShowWindow(_window);
    }

    void Show(const bench::RecordedFrame& frame) {
        // The events are thrown away, but the queue still has to be emptied for the window to keep
        // answering the desktop.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(_renderer);
        // There are no indices, so each three vertices in a row make a triangle. The batches must
        // be drawn in the recorded order, as later ones cover earlier ones.
        for (const auto& [texture, vertices] : frame.batches)
            SDL_RenderGeometry(_renderer, TextureOf(texture), vertices.data(),
                               static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Texture* TextureOf(const std::string& name) {
        // A new name gets a null pointer in the map, and the reference lets the loaded texture be
        // stored in that same entry. Each file is therefore read once, during the first frame that
        // uses it.
        SDL_Texture*& texture = _textures[name];
        if (!texture)
            texture = LoadTexture(*_renderer, _atlases / (name + ".texture"));
        return texture;
    }

    // Two steps up from the program itself: /opt/x/bin/program leads to
    // /opt/x/share/vantrelo/atlases. It does not depend on the working directory.
    fs::path _atlases =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vantrelo/atlases";
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::map<std::string, SDL_Texture*> _textures;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: vantrelo-bench-bare FIRST_FRAME BUSY_FRAME\n";
        return 2;
    }
    try {
        Bare bare;
        bare.Show(bench::RecordedFrame::Load(argv[1]));
        // Printed before the busy frame is even read, so that neither its file nor its extra
        // textures count towards the start. On Linux the steady clock is common to all processes,
        // so the one that started this program can subtract its own earlier reading.
        std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
        const auto busy = bench::RecordedFrame::Load(argv[2]);
        for (int frame = 0; frame < BusyFrames; ++frame)
            bare.Show(busy);
    } catch (const std::exception& error) {
        std::cerr << "vantrelo-bench-bare: " << error.what() << '\n';
        return 1;
    }
}

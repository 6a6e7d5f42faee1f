#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

namespace bench {

/// The triangles of one frame as the game hands them to SDL, each batch with the baked texture it uses.
/// The game writes it, so that a bare SDL program can draw exactly the same.
struct RecordedFrame {
    struct Batch {
        std::string texture;
        std::vector<SDL_Vertex> vertices;
    };
    std::vector<Batch> batches;

    /// Both throw if the file cannot be written or read.
    void Save(const std::filesystem::path& file) const;
    static RecordedFrame Load(const std::filesystem::path& file);
};

} // namespace bench

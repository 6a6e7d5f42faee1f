#pragma once

#include "engine/render/BakedFormat.h"

#include <filesystem>

namespace tools {

namespace baked = engine::baked;

/// Alpha is not premultiplied.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(baked::Size extent, Texel fill = {})
        : size(extent), texels(static_cast<std::size_t>(extent.width) * extent.height, fill) {}

    static Bitmap LoadPng(const std::filesystem::path& path);

    baked::Size size;
    std::vector<Texel> texels;

    Texel& At(int x, int y) { return texels[y * size.width + x]; }
    const Texel& At(int x, int y) const { return texels[y * size.width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.width && y < size.height; }

    /// Throws if the box is not all inside.
    Bitmap Cut(const baked::Box& box) const;
    /// Gives the clear texels along an edge the edge's colour, so that filtering leaves no dark fringe.
    void Bleed();
    /// Writes `stem`.texture.
    void SaveTexture(const std::filesystem::path& stem) const;
};

/// Writes `stem` + `ending`. Throws if that fails.
void Save(const std::filesystem::path& stem, std::string_view ending, const baked::Writer& contents);

} // namespace tools

/*
 * Loads PNG sheets as RGBA texels, cuts sprites out of them, spreads colour into transparent edges
 * and writes the result as compressed strips. Failures to read, cut, compress or write throw.
 */
#include "baker/Bitmap.h"

#include <algorithm>
#include <fstream>

#include <png.h>
#include <zstd.h>

namespace tools {
namespace {

/// Higher levels bake much more slowly for a few per cent.
constexpr int CompressionLevel = 9;

/// The most opaque of a texel's neighbours.
Texel StrongestAround(const Bitmap& bitmap, int x, int y) {
    // Only a strictly greater alpha replaces the choice, so the first of equals wins, and the
    // default texel is returned if no neighbour is more opaque than it.
    Texel strongest;
    for (int v = y - 1; v <= y + 1; ++v)
        for (int u = x - 1; u <= x + 1; ++u)
            if (bitmap.Contains(u, v) && bitmap.At(u, v).a > strongest.a)
                strongest = bitmap.At(u, v);
    return strongest;
}

std::vector<char> Compress(const void* bytes, std::size_t count) {
    std::vector<char> frame(ZSTD_compressBound(count));
    const std::size_t length = ZSTD_compress(frame.data(), frame.size(), bytes, count, CompressionLevel);
    if (ZSTD_isError(length))
        throw std::runtime_error(ZSTD_getErrorName(length));
    frame.resize(length);
    return frame;
}

} // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap({static_cast<int>(png.width), static_cast<int>(png.height)});
        if (png_image_finish_read(&png, nullptr, bitmap.texels.data(), 0, nullptr))
            return bitmap;
    }
    throw std::runtime_error("cannot read " + path.string() + ": " + png.message);
}

// Checking the first and last texel, hence the -1, is enough to cover the whole box.
Bitmap Bitmap::Cut(const baked::Box& box) const {
    if (!Contains(box.x, box.y) || !Contains(box.x + box.size.width - 1, box.y + box.size.height - 1))
        throw std::runtime_error("a sprite reaches beyond its sheet");
    Bitmap part(box.size);
    for (int y = 0; y < box.size.height; ++y)
        std::copy_n(&At(box.x, box.y + y), box.size.width, &part.At(0, y));
    return part;
}

// Filtering blends neighbouring texels, so the hidden colour of a transparent one can tint a
// sprite's edge. Changed texels keep alpha 0.
void Bitmap::Bleed() {
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (At(x, y).a == 0) {
                const Texel edge = StrongestAround(*this, x, y);
                At(x, y) = {edge.r, edge.g, edge.b, 0};
            }
}

void Bitmap::SaveTexture(const std::filesystem::path& stem) const {
    baked::Writer file;
    file.Put(size);
    for (int y = 0; y < size.height; y += baked::StripRows) {
        // The last strip holds whatever rows remain.
        const int rows = std::min(baked::StripRows, size.height - y);
        file.PutList(Compress(&At(0, y), sizeof(Texel) * size.width * rows));
    }
    Save(stem, ".texture", file);
}

void Save(const std::filesystem::path& stem, std::string_view ending, const baked::Writer& contents) {
    // Appended as text, so a dot within the stem survives.
    const std::string path = stem.string().append(ending);
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings buffered write errors to light before the check.
    if (!(file << contents.Bytes()).flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace tools

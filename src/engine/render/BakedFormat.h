#pragma once

// The files that the baker writes and the engine reads. They never leave the machine that built them, so
// they hold records as those lie in memory. The baker sees no other header of the engine: every change
// here bakes all the art again.

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::baked {

/// Texels to a pixel of the art.
constexpr int Scale = 2;

/// NAME.texture is a `Size`, then for each strip of rows a list of bytes: a Zstandard frame of RGBA
/// texels. Strips let a texture be loaded through a small buffer.
constexpr int StripRows = 64;

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// In texels from the top left.
struct Box {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Size size;
};

/// NAME.sprites is the `Size` of NAME.texture, then a list of these.
struct Sprite {
    std::array<char, 64> name{};
    Box box;
    /// The top left corner, in pixels of the art from the pivot, y down.
    float left = 0;
    float top = 0;
    /// Left, top, right, bottom.
    std::array<float, 4> border{};
};

/// The font's atlas. Its lengths are in em unless they say otherwise, and y is up.
constexpr std::string_view FontName = "font";
constexpr float OutlineWidth = 0.11f;
/// The texels to an em at which each shape is baked.
constexpr std::array FontSizes{22, 32, 46, 68, 100};

/// A letter or an accent. Accented letters share theirs, which keeps the atlas small.
struct Shape {
    struct Image {
        Box box;
        /// The top left corner, in texels from the shape's origin.
        std::int32_t left = 0;
        std::int32_t top = 0;
    };
    std::array<Image, FontSizes.size()> fill;
    std::array<Image, FontSizes.size()> outline;
};

/// font.glyphs is the `Size` of font.texture, then three lists: the shapes, the glyphs by code point, and
/// the kerning of every pair of glyphs (`std::int16_t`, in `KerningUnit`s, a row for each left glyph).
struct Glyph {
    struct Part {
        std::int32_t shape = 0;
        float x = 0;
        float y = 0;
    };
    char32_t codePoint = 0;
    float advance = 0;
    std::uint32_t partCount = 0;
    std::array<Part, 4> parts{};
};

constexpr float KerningUnit = 0.001f;

class Writer {
public:
    template <class T>
    void Put(const T& record) {
        _bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }

    template <class T>
    void PutList(const std::vector<T>& records) {
        Put(static_cast<std::uint32_t>(records.size()));
        _bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T));
    }

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Throws where the bytes end too soon.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    template <class T>
    T Take() {
        T record;
        std::memcpy(&record, TakeBytes(sizeof record).data(), sizeof record);
        return record;
    }

    template <class T>
    std::vector<T> TakeList() {
        const std::string_view bytes = TakeBytes(Take<std::uint32_t>() * sizeof(T));
        std::vector<T> records(bytes.size() / sizeof(T));
        bytes.copy(reinterpret_cast<char*>(records.data()), bytes.size());
        return records;
    }

    std::string_view TakeBytes(std::size_t count) {
        if (count > _rest.size())
            throw std::runtime_error("A file of baked art is cut short");
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

private:
    std::string_view _rest;
};

} // namespace engine::baked

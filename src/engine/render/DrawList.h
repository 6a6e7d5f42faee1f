#pragma once

#include "engine/render/Sprite.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// A point of a polygon, in screen pixels from the bottom left.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// The triangles of one frame, in as few batches as give the same picture: a polygon joins an earlier
/// batch of its texture when nothing drawn since lies under it. It keeps its memory from frame to frame.
class DrawList {
public:
    struct Vertex {
        /// In pixels from the top left, as the back end wants it.
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    /// One draw call. Every three vertices are a triangle. They stay where they are until the next polygon
    /// or the next frame.
    struct Batch {
        TextureId texture = 0;
        std::span<const Vertex> vertices;
    };

    void Reset(Vec2 screenSize);
    /// Adds a triangle or a convex quad, cut to `clip` if there is one. What cannot be seen is left out.
    void Add(TextureId texture, std::span<const Corner> polygon, Color color, const Rect* clip = nullptr);

    Vec2 ScreenSize() const { return _screen.max; }
    std::span<const Batch> Batches() const { return std::span(_batches).first(_used); }

private:
    static constexpr int Columns = 64;
    static constexpr int Rows = 96;

    /// The cells that a polygon's bounds touch: rows from `bottom` to `top`, and the columns set in
    /// `columns`.
    struct Cells {
        int bottom;
        int top;
        std::uint64_t columns;
    };
    /// The cells of a grid over the screen that a batch draws on: for each row, a bit for each column. The
    /// rows outside `bottom` to `top` are empty.
    struct Footprint {
        std::array<std::uint64_t, Rows> rows{};
        /// All that it touches, so that a polygon far from it passes it over at once.
        int bottom = Rows;
        int top = -1;
        std::uint64_t columns = 0;
        /// No batch before it has its texture.
        bool firstOfItsTexture = false;

        void Cover(const Cells& cells);
        bool DrawsOn(const Cells& cells) const;
        /// Empty again, for a new batch. Only the rows that it covered need clearing.
        void Clear();
    };

    [[gnu::noinline]] void AddCut(TextureId texture, std::span<const Corner> polygon, Color color,
                                  const Rect& clip);
    // These two are a part of every `Add`, and are kept out of it only to be read apart.
    [[gnu::always_inline]] std::array<std::uint8_t, 4> BytesOf(Color color);
    /// Room for `count` more vertices at the end of the batch that takes a polygon with those bounds.
    [[gnu::always_inline]] Vertex* RoomFor(TextureId texture, const Rect& bounds, std::size_t count);
    Cells CellsOf(const Rect& bounds) const;
    /// The batch that a polygon of `texture` on `cells` joins, new if none can take it.
    std::size_t JoinedBatch(TextureId texture, const Cells& cells);
    std::size_t NewBatch(TextureId texture);

    Rect _screen;
    std::vector<Batch> _batches;
    /// Those of each batch.
    std::vector<Footprint> _footprints;
    /// Where the vertices of each batch are kept. Each is as long as the longest batch it has held, so that
    /// a frame like one before it allocates nothing.
    std::vector<std::vector<Vertex>> _stores;
    std::size_t _used = 0;
    /// Most polygons have the colour of the one before.
    Color _lastColor{0, 0, 0, 0};
    std::array<std::uint8_t, 4> _lastBytes{};
};

} // namespace engine

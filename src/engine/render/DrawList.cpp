#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A polygon that is being cut. A cut adds one corner, or half as many again if rounding has dented it.
struct Polygon {
    std::array<Corner, 20> corners;
    std::size_t count = 0;

    std::span<const Corner> Corners() const { return std::span(corners).first(count); }
};

/// The part on one `side` (1 or -1) of the line where coordinate `axis` is `limit`.
Polygon Cut(std::span<const Corner> polygon, int axis, float limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0)
            kept.corners[kept.count++] = from;
        if (fromInside * toInside < 0) {
            const float t = fromInside / (fromInside - toInside);
            kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
        }
    }
    return kept;
}

Polygon CutTo(std::span<const Corner> polygon, const Rect& clip) {
    Polygon kept = Cut(polygon, 0, clip.min.x, 1);
    kept = Cut(kept.Corners(), 0, clip.max.x, -1);
    kept = Cut(kept.Corners(), 1, clip.min.y, 1);
    return Cut(kept.Corners(), 1, clip.max.y, -1);
}

Rect BoundsOf(std::span<const Corner> polygon) {
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Corner& corner : polygon.subspan(1))
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

/// As `std::lround` rounds, without its call. The fraction is exact, for the whole part is at least half of
/// any number from 1 on.
std::uint8_t ToByte(float channel) {
    if (!(channel > 0))
        return 0;
    const float scaled = std::min(channel, 1.f) * 255;
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

/// The bits `left` to `right`, both included, of a row's mask.
std::uint64_t ColumnsFrom(int left, int right) {
    return (~std::uint64_t{0} >> (63 - right)) & (~std::uint64_t{0} << left);
}

int CellOf(float share, int cells) {
    return std::min(static_cast<int>(std::clamp(share, 0.f, 1.f) * static_cast<float>(cells)), cells - 1);
}

} // namespace

void DrawList::Reset(Vec2 screenSize) {
    _screen = {{}, screenSize};
    _used = 0;
}

void DrawList::Add(TextureId texture, std::span<const Corner> polygon, Color color, const Rect* clip) {
    const std::array bytes = BytesOf(color);
    if (polygon.size() < 3 || bytes[3] == 0)
        return;
    const Rect bounds = BoundsOf(polygon);
    if (!bounds.Overlaps(_screen) || (clip && !bounds.Overlaps(*clip)))
        return;
    if (clip && !(clip->Contains(bounds.min) && clip->Contains(bounds.max)))
        return AddCut(texture, polygon, color, *clip);

    const auto vertexOf = [&](const Corner& corner) {
        return Vertex{{corner.position.x, _screen.max.y - corner.position.y}, bytes, corner.uv};
    };
    // A fan of triangles from the first corner.
    Vertex* out = RoomFor(texture, bounds, 3 * (polygon.size() - 2));
    const Vertex first = vertexOf(polygon[0]);
    Vertex previous = vertexOf(polygon[1]);
    for (const Corner& corner : polygon.subspan(2)) {
        const Vertex next = vertexOf(corner);
        *out++ = first;
        *out++ = previous;
        *out++ = next;
        previous = next;
    }
}

// Apart from `Add`, so that the polygons of the cutting take no room on the stack of every call.
void DrawList::AddCut(TextureId texture, std::span<const Corner> polygon, Color color, const Rect& clip) {
    Add(texture, CutTo(polygon, clip).Corners(), color);
}

std::array<std::uint8_t, 4> DrawList::BytesOf(Color color) {
    if (color.r != _lastColor.r || color.g != _lastColor.g || color.b != _lastColor.b ||
        color.a != _lastColor.a) {
        _lastColor = color;
        _lastBytes = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    return _lastBytes;
}

DrawList::Vertex* DrawList::RoomFor(TextureId texture, const Rect& bounds, std::size_t count) {
    const Cells cells = CellsOf(bounds);
    const std::size_t batch = JoinedBatch(texture, cells);
    _footprints[batch].Cover(cells);

    std::vector<Vertex>& store = _stores[batch];
    const std::size_t used = _batches[batch].vertices.size();
    if (used + count > store.size()) [[unlikely]]
        store.resize(std::max(2 * store.size(), used + count));
    _batches[batch].vertices = std::span(store).first(used + count);
    return store.data() + used;
}

DrawList::Cells DrawList::CellsOf(const Rect& bounds) const {
    static_assert(Columns == 64, "a column for each bit of a row's mask");
    return {CellOf(bounds.min.y / _screen.max.y, Rows), CellOf(bounds.max.y / _screen.max.y, Rows),
            ColumnsFrom(CellOf(bounds.min.x / _screen.max.x, Columns),
                        CellOf(bounds.max.x / _screen.max.x, Columns))};
}

// The earliest batch of the texture above the last batch that draws on the cells, found from the top down:
// a batch that draws on them ends the search, and so does the first batch of the texture, for none below it
// can take the polygon.
std::size_t DrawList::JoinedBatch(TextureId texture, const Cells& cells) {
    std::size_t joined = _used;
    for (std::size_t batch = _used; batch-- > 0;) {
        if (_batches[batch].texture == texture) {
            joined = batch;
            if (_footprints[batch].firstOfItsTexture)
                break;
        }
        if (_footprints[batch].DrawsOn(cells))
            break;
    }
    return joined < _used ? joined : NewBatch(texture);
}

void DrawList::Footprint::Cover(const Cells& cells) {
    for (int row = cells.bottom; row <= cells.top; ++row)
        rows[row] |= cells.columns;
    bottom = std::min(bottom, cells.bottom);
    top = std::max(top, cells.top);
    columns |= cells.columns;
}

bool DrawList::Footprint::DrawsOn(const Cells& cells) const {
    if (!(columns & cells.columns))
        return false;
    for (int row = std::max(cells.bottom, bottom); row <= std::min(cells.top, top); ++row)
        if (rows[row] & cells.columns)
            return true;
    return false;
}

void DrawList::Footprint::Clear() {
    if (bottom <= top)
        std::fill(rows.begin() + bottom, rows.begin() + top + 1, 0);
    bottom = Rows;
    top = -1;
    columns = 0;
}

std::size_t DrawList::NewBatch(TextureId texture) {
    if (_used == _batches.size()) {
        _batches.emplace_back();
        _footprints.emplace_back();
        _stores.emplace_back();
    }
    const auto earlier = std::span(_batches).first(_used);
    _batches[_used] = {texture, {}};
    Footprint& footprint = _footprints[_used];
    footprint.Clear();
    footprint.firstOfItsTexture =
        std::ranges::none_of(earlier, [texture](const Batch& batch) { return batch.texture == texture; });
    return _used++;
}

} // namespace engine

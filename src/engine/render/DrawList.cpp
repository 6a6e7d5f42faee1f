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

std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.f) * 255)) : 0;
}

int CellOf(float share, int cells) {
    return std::min(static_cast<int>(std::clamp(share, 0.f, 1.f) * static_cast<float>(cells)), cells - 1);
}

} // namespace

void DrawList::Reset(Vec2 screenSize) {
    _screen = {{}, screenSize};
    _used = 0;
    _topBatch = {};
}

void DrawList::Add(TextureId texture, std::span<const Corner> polygon, Color color, const Rect* clip) {
    if (polygon.size() < 3 || ToByte(color.a) == 0)
        return;
    const Rect bounds = BoundsOf(polygon);
    if (!bounds.Overlaps(_screen) || (clip && !bounds.Overlaps(*clip)))
        return;
    if (clip && !(clip->Contains(bounds.min) && clip->Contains(bounds.max)))
        return Add(texture, CutTo(polygon, *clip).Corners(), color);

    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::vector<Vertex>& vertices = BatchFor(texture, bounds).vertices;
    for (std::size_t last = 2; last < polygon.size(); ++last)
        for (const Corner& corner : {polygon[0], polygon[last - 1], polygon[last]})
            vertices.push_back({{corner.position.x, _screen.max.y - corner.position.y}, bytes, corner.uv});
}

DrawList::Batch& DrawList::BatchFor(TextureId texture, const Rect& bounds) {
    const int left = CellOf(bounds.min.x / _screen.max.x, Columns);
    const int right = CellOf(bounds.max.x / _screen.max.x, Columns);
    const int bottom = CellOf(bounds.min.y / _screen.max.y, Rows);
    const int top = CellOf(bounds.max.y / _screen.max.y, Rows);

    std::uint16_t under = 0;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column)
            under = std::max(under, _topBatch[row][column]);
    const std::size_t batch = FirstBatchOf(texture, under);
    for (int row = bottom; row <= top; ++row)
        std::fill_n(&_topBatch[row][left], right - left + 1, static_cast<std::uint16_t>(batch));
    return _batches[batch];
}

std::size_t DrawList::FirstBatchOf(TextureId texture, std::size_t from) {
    for (std::size_t batch = from; batch < _used; ++batch)
        if (_batches[batch].texture == texture)
            return batch;
    if (_used == _batches.size())
        _batches.emplace_back();
    _batches[_used].texture = texture;
    _batches[_used].vertices.clear();
    return _used++;
}

} // namespace engine

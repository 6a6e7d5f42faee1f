#include "engine/render/Frame.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

class Composer {
public:
    void AddPass(PassOrder order, std::function<void(const Painter&)> draw) {
        _passes.push_back({order, std::move(draw)});
    }

    const DrawList& Compose() {
        _list.Reset(Screen::Current().Size());
        const Painter screen{.list = &_list};
        RunPasses(PassOrder::BehindWorld, screen);
        if (const Ref<Camera> camera = Camera::Main())
            DrawWorld(screen.Within(camera->WorldToScreen()));
        RunPasses(PassOrder::OverWorld, screen);
        return _list;
    }

private:
    struct Pass {
        PassOrder order;
        std::function<void(const Painter&)> draw;
    };

    /// Sorts by layer, order, nearness, then age, all in one number.
    struct Place {
        Place(const Renderer& renderer, std::size_t age)
            : key(static_cast<Key>(RankOf(renderer)) << 64 |
                  static_cast<Key>(Ordered(-renderer.Object().Depth())) << 32 |
                  static_cast<std::uint32_t>(age)),
              renderer(&renderer) {}

        using Key = unsigned __int128;

        /// Layer and order, as unsigned numbers in the same order.
        static std::uint64_t RankOf(const Renderer& renderer) {
            const std::int64_t rank =
                static_cast<std::int64_t>(renderer.sortingLayer) * (std::int64_t{1} << 32) +
                renderer.sortingOrder;
            return static_cast<std::uint64_t>(rank) ^ (std::uint64_t{1} << 63);
        }
        /// The bits of a number, in its order. Both zeros are one.
        static std::uint32_t Ordered(float number) {
            const auto bits = std::bit_cast<std::uint32_t>(number + 0.f);
            return bits >> 31 ? ~bits : bits | std::uint32_t{1} << 31;
        }

        Key key;
        const Renderer* renderer;

        bool operator<(const Place& other) const { return key < other.key; }
        bool operator==(const Place& other) const = default;
    };

    void RunPasses(PassOrder order, const Painter& screen) const {
        for (const Pass& pass : _passes)
            if (pass.order == order)
                Guarded([&] { pass.draw(screen); });
    }

    void DrawWorld(const Painter& world) {
        _places.clear();
        Singleton<LiveList<Renderer>>().ForEach(
            [this](const Renderer& renderer) { _places.emplace_back(renderer, _places.size()); });
        // Most frames show the same renderers in the same order as the one before.
        if (_places != _placesBefore) {
            _placesBefore = _places;
            _sorted = _places;
            std::sort(_sorted.begin(), _sorted.end());
        }
        for (const Place& place : _sorted) {
            const Renderer& renderer = *place.renderer;
            Guarded([&] { renderer.Draw(world.Tinted(renderer.color * renderer.material.tint)); });
        }
    }

    DrawList _list;
    std::vector<Pass> _passes;
    /// The renderers of this frame and those of the frame before, in the order that they came in, and in
    /// the order that they are drawn.
    std::vector<Place> _places;
    std::vector<Place> _placesBefore;
    std::vector<Place> _sorted;
};

} // namespace

void AddScreenPass(PassOrder order, std::function<void(const Painter&)> draw) {
    Singleton<Composer>().AddPass(order, std::move(draw));
}

const DrawList& ComposeFrame() {
    return Singleton<Composer>().Compose();
}

} // namespace engine

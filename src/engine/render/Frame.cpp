#include "engine/render/Frame.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <tuple>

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

    /// Sorts by layer and order, then by nearness and age.
    struct Place {
        Place(const Renderer& renderer, std::size_t age)
            : rank(RankOf(renderer)),
              nearnessAndAge(std::uint64_t{Ordered(-renderer.Object().Depth())} << 32 |
                             static_cast<std::uint32_t>(age)),
              renderer(&renderer) {}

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

        std::uint64_t rank;
        std::uint64_t nearnessAndAge;
        const Renderer* renderer;

        bool operator<(const Place& other) const {
            return std::tie(rank, nearnessAndAge) < std::tie(other.rank, other.nearnessAndAge);
        }
        bool operator==(const Place& other) const = default;
    };

    void RunPasses(PassOrder order, const Painter& screen) const {
        for (const Pass& pass : _passes)
            if (pass.order == order)
                Guarded([&] { pass.draw(screen); });
    }

    void DrawWorld(const Painter& world) {
        // Most frames show the same renderers in the same order as the one before, so each place is
        // compared with the last frame's as it is taken.
        std::size_t count = 0;
        bool changed = false;
        Singleton<LiveList<Renderer>>().ForEach([&](const Renderer& renderer) {
            const Place place(renderer, count);
            if (count == _places.size()) {
                _places.push_back(place);
                changed = true;
            } else if (_places[count] != place) {
                _places[count] = place;
                changed = true;
            }
            ++count;
        });
        if (count < _places.size()) {
            _places.erase(_places.begin() + static_cast<std::ptrdiff_t>(count), _places.end());
            changed = true;
        }
        if (changed) {
            _sorting = _places;
            std::sort(_sorting.begin(), _sorting.end());
            _drawOrder.clear();
            for (const Place& place : _sorting)
                _drawOrder.push_back(place.renderer);
        }
        for (const Renderer* renderer : _drawOrder)
            Guarded([&] { renderer->Draw(world.Tinted(renderer->color * renderer->material.tint)); });
    }

    DrawList _list;
    std::vector<Pass> _passes;
    /// The renderers of the last frame in the order that they came in, and in the order that they are drawn.
    std::vector<Place> _places;
    std::vector<const Renderer*> _drawOrder;
    /// Where the places are sorted when they have changed.
    std::vector<Place> _sorting;
};

} // namespace

void AddScreenPass(PassOrder order, std::function<void(const Painter&)> draw) {
    Singleton<Composer>().AddPass(order, std::move(draw));
}

const DrawList& ComposeFrame() {
    return Singleton<Composer>().Compose();
}

} // namespace engine

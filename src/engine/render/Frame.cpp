#include "engine/render/Frame.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <algorithm>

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

    /// Sorts by layer, order, nearness, then age.
    struct Place {
        Place(const Renderer& renderer, std::size_t age)
            : rank(static_cast<std::int64_t>(renderer.sortingLayer) * (std::int64_t{1} << 32) +
                   renderer.sortingOrder),
              nearness(-renderer.Object().Depth()), age(age), renderer(&renderer) {}

        // One comparison of whole numbers in place of two.
        std::int64_t rank;
        float nearness;
        std::size_t age;
        const Renderer* renderer;

        bool operator<(const Place& other) const {
            if (rank != other.rank)
                return rank < other.rank;
            if (nearness != other.nearness)
                return nearness < other.nearness;
            return age < other.age;
        }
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
        std::sort(_places.begin(), _places.end());
        for (const Place& place : _places) {
            const Renderer& renderer = *place.renderer;
            Guarded([&] { renderer.Draw(world.Tinted(renderer.color * renderer.material.tint)); });
        }
    }

    DrawList _list;
    std::vector<Pass> _passes;
    std::vector<Place> _places;
};

} // namespace

void AddScreenPass(PassOrder order, std::function<void(const Painter&)> draw) {
    Singleton<Composer>().AddPass(order, std::move(draw));
}

const DrawList& ComposeFrame() {
    return Singleton<Composer>().Compose();
}

} // namespace engine

#pragma once

#include "engine/core/ScopeExit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

/// Objects that enter and leave by themselves, such as the enabled components of one kind. A walk may
/// change the list: objects removed meanwhile are skipped, and objects added wait for the next walk.
template <class T>
class LiveList {
public:
    void Add(T& object) {
        // A list that is seldom walked, such as the renderers without a window, must not keep a slot for
        // every object that ever left.
        if (_gaps > _objects.size() / 2)
            CloseGaps();
        _objects.push_back(&object);
    }

    void Remove(T& object) {
        if (const auto found = std::find(_objects.rbegin(), _objects.rend(), &object);
            found != _objects.rend()) {
            *found = nullptr;
            ++_gaps;
        }
    }

    template <class Visit>
    void ForEach(Visit visit) {
        CloseGaps();
        ++_walks;
        const ScopeExit done([this] { --_walks; });
        for (std::size_t i = 0, end = _objects.size(); i < end; ++i) {
            if (i + PrefetchAhead < end)
                Prefetch(_objects[i + PrefetchAhead]);
            if (T* object = _objects[i])
                visit(*object);
        }
    }

    /// The slots held, those of objects that have left included.
    std::size_t SlotCount() const { return _objects.size(); }

private:
    /// A walk visits objects all over the heap, mostly ones that the drawing since the last frame has
    /// pushed out of the caches. Asking for those a few steps ahead lets their reads overlap with the visits.
    static constexpr std::size_t PrefetchAhead = 4;
    /// What a frame reads of a component: its first cache lines, where the base classes keep their fields.
    static constexpr std::uintptr_t PrefetchedBytes = 192;

    static void Prefetch(const T* object) {
        if (!object)
            return;
        const auto start = reinterpret_cast<std::uintptr_t>(object);
        for (std::uintptr_t line = 0; line < PrefetchedBytes; line += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(start + line));
    }

    /// Not during a walk, which goes by index.
    void CloseGaps() {
        if (_walks == 0 && std::exchange(_gaps, 0) > 0)
            std::erase(_objects, nullptr);
    }

    std::vector<T*> _objects;
    int _walks = 0;
    std::size_t _gaps = 0;
};

} // namespace engine

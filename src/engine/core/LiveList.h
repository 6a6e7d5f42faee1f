#pragma once

#include "engine/core/ScopeExit.h"

#include <algorithm>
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
        for (std::size_t i = 0, end = _objects.size(); i < end; ++i)
            if (T* object = _objects[i])
                visit(*object);
    }

    /// The slots held, those of objects that have left included.
    std::size_t SlotCount() const { return _objects.size(); }

private:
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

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
    void Add(T& object) { _objects.push_back(&object); }

    void Remove(T& object) {
        if (const auto found = std::find(_objects.rbegin(), _objects.rend(), &object);
            found != _objects.rend()) {
            *found = nullptr;
            _hasGaps = true;
        }
    }

    template <class Visit>
    void ForEach(Visit visit) {
        if (_walks == 0 && std::exchange(_hasGaps, false))
            std::erase(_objects, nullptr);
        ++_walks;
        const ScopeExit done([this] { --_walks; });
        for (std::size_t i = 0, end = _objects.size(); i < end; ++i)
            if (T* object = _objects[i])
                visit(*object);
    }

private:
    std::vector<T*> _objects;
    int _walks = 0;
    bool _hasGaps = false;
};

} // namespace engine

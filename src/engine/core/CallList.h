#pragma once

#include "engine/core/ScopeExit.h"

#include <algorithm>
#include <list>

namespace engine {

/// Values under ids that count up from 0. A walk may change the list: entries removed meanwhile are
/// skipped, and entries added wait for the next walk.
template <class T>
class CallList {
public:
    int Add(T value) {
        _entries.push_back({std::move(value), _nextId});
        return _nextId++;
    }

    bool Remove(int id) {
        const auto found = std::ranges::find(_entries, id, &Entry::id);
        if (found == _entries.end() || found->removed)
            return false;
        found->removed = true;
        Sweep();
        return true;
    }

    void Clear() {
        for (Entry& entry : _entries)
            entry.removed = true;
        Sweep();
    }

    bool IsEmpty() const { return std::ranges::all_of(_entries, &Entry::removed); }

    /// Calls `visit(value, id)` in the order of addition. An exception ends the walk.
    template <class Visit>
    void ForEach(Visit visit) {
        const int end = _nextId;
        ++_walks;
        const ScopeExit done([this] {
            --_walks;
            Sweep();
        });
        for (auto entry = _entries.begin(); entry != _entries.end() && entry->id < end; ++entry)
            if (!entry->removed)
                visit(entry->value, entry->id);
    }

private:
    struct Entry {
        T value;
        int id;
        bool removed = false;
    };

    void Sweep() {
        if (_walks == 0)
            _entries.remove_if([](const Entry& entry) { return entry.removed; });
    }

    std::list<Entry> _entries;
    int _nextId = 0;
    int _walks = 0;
};

} // namespace engine

#pragma once

#include <algorithm>
#include <vector>

namespace Game {

/// A stack that answers with a default value, rather than failing, when it is empty.
template <class T>
class MyStack {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    void Push(T item) { _items.push_back(std::move(item)); }
    T Peek() const { return _items.empty() ? T{} : _items.back(); }

    T Pop() {
        T top = Peek();
        if (!_items.empty())
            _items.pop_back();
        return top;
    }

    /// Removes the lowest equal element, if there is one.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(_items, item); found != _items.end())
            _items.erase(found);
    }

private:
    std::vector<T> _items;
};

} // namespace Game

#pragma once

namespace engine::detail {

/// A link of a `Chain`. It leaves the chain when it is destroyed, which is what makes it safe to
/// destroy a suspended coroutine at any moment. A copy is in no chain.
class Link {
public:
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) = delete;
    ~Link() { Unlink(); }

    void Unlink() {
        _previous->_next = _next;
        _next->_previous = _previous;
        _previous = _next = this;
    }

private:
    template <class>
    friend class Chain;

    Link* _previous = this;
    Link* _next = this;
};

/// A list of objects that derive from `Link`. It neither owns nor allocates.
template <class T>
class Chain {
public:
    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    void PushBack(T& object) {
        Link& link = object;
        link.Unlink();
        link._previous = _ends._previous;
        link._next = &_ends;
        _ends._previous->_next = &link;
        _ends._previous = &link;
    }

    /// Null if the chain is empty.
    T* PopFront() {
        if (_ends._next == &_ends)
            return nullptr;
        Link* first = _ends._next;
        first->Unlink();
        return static_cast<T*>(first);
    }

    void MoveTo(Chain& other) {
        while (T* object = PopFront())
            other.PushBack(*object);
    }

private:
    Link _ends;
};

} // namespace engine::detail

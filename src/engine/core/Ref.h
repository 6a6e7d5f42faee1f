#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

/// Thrown when a `Ref` is used that is empty or whose object is gone.
class MissingObject : public std::logic_error {
public:
    MissingObject() : logic_error("The object is missing or has been destroyed") {}
};

/// The base of whatever a `Ref` can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *_alive; }

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }

    /// Makes every `Ref` to this object test false, ahead of its destructor.
    void Expire() { *_alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A checked, non-owning pointer: it tests false once the object is gone, and throws if used then.
/// `T` may be any base or interface of a `Tracked` object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
    Ref(U& object) : _object(&object), _alive(static_cast<const Tracked&>(object)._alive) {}

    template <class U>
        requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
    Ref(U* object) : Ref(object ? Ref(*object) : Ref()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _alive(other._alive) {}

    /// Null once the object is gone. Not to be kept.
    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* object = Get())
            return object;
        throw MissingObject();
    }

    /// The same object as a `U`; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast._object = dynamic_cast<U*>(Get());
        cast._alive = _alive;
        return cast;
    }

    /// References that test false are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;

} // namespace engine

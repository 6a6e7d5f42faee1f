#pragma once

#include "engine/core/Ref.h"
#include "framework/IService.h"

#include <exception>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Kestrune {

/// An interface that declares a service name, or anything derived from one.
template <class T>
concept NamedService = requires {
    { T::Service } -> std::convertible_to<ServiceAttribute>;
};

/// Keeps at most one service under each name. It owns all that it was given, replaced services too, and
/// destroys them in reverse order.
class ServiceLocator {
public:
    /// The engine's shared locator.
    static ServiceLocator& Instance();

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator();

    /// From now on it can be resolved as a `T` or as any base of `T` that has the service name.
    template <NamedService T>
    T& Provide(std::shared_ptr<T> service) {
        Register(T::Service.name, service, std::make_exception_ptr(service.get()));
        return *service;
    }

    template <NamedService T>
    T& Provide(std::unique_ptr<T> service) {
        return Provide(std::shared_ptr<T>(std::move(service)));
    }

    /// Throws `std::logic_error` if there is no such service, `std::bad_cast` if it is not a `T`.
    template <NamedService T>
    T& Resolve() {
        return *static_cast<T*>(Lookup(T::Service.name, typeid(T), &Cast<T>));
    }

    template <NamedService T>
    bool Has() const {
        return _services.contains(T::Service.name);
    }

    /// Fills the `Inject` members that `T` declares or inherits, in order, up to the first failure.
    template <class T>
    void ResolveInjection(T& value) {
        FillMarksWithin(std::addressof(value), sizeof(T));
    }

private:
    using Caster = void* (*)(const std::exception_ptr&);

    struct Entry {
        /// Services share no base class, and catching a pointer is the one checked cast that needs none.
        std::exception_ptr pointer;
        std::map<std::type_index, void*> casts;
    };

    template <class T>
    static void* Cast(const std::exception_ptr& pointer) {
        try {
            std::rethrow_exception(pointer);
        } catch (T* service) {
            return service;
        } catch (...) {
            throw std::bad_cast();
        }
    }

    void Register(std::string_view name, std::shared_ptr<void> service, std::exception_ptr pointer);
    void* Lookup(std::string_view name, std::type_index type, Caster cast);
    void FillMarksWithin(const void* object, std::size_t size);

    std::map<std::string_view, Entry> _services;
    std::vector<std::shared_ptr<void>> _owned;
};

/// The mark on a member that injection fills. The engine knows every living mark, so an object's marks
/// are those that lie inside it.
class InjectAttribute {
public:
    InjectAttribute(const InjectAttribute&) = delete;
    InjectAttribute& operator=(const InjectAttribute&) = delete;

protected:
    InjectAttribute();
    ~InjectAttribute();

private:
    friend class ServiceLocator;

    virtual void Fill(ServiceLocator& locator) = 0;

    /// Shared, since a mark inside a service may outlive the engine's own hold on the table.
    std::shared_ptr<std::map<const void*, InjectAttribute*>> _marks;
};

/// A member that `ResolveInjection` fills, used like a pointer. It throws if used before that.
template <class T>
class Inject final : private InjectAttribute {
public:
    Inject() = default;

    explicit operator bool() const { return _service != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return _service ? _service : throw MissingObject(); }

private:
    void Fill(ServiceLocator& locator) override { _service = &locator.Resolve<T>(); }

    T* _service = nullptr;
};

/// From the shared locator.
template <NamedService T>
T& Resolve() {
    return ServiceLocator::Instance().Resolve<T>();
}

/// From the shared locator.
template <class T>
void ResolveInjection(T& value) {
    ServiceLocator::Instance().ResolveInjection(value);
}

} // namespace Kestrune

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

template <class T>
constexpr std::string_view GetServiceName() {
    static_assert(NamedService<T>, "The requested service is not registered: it has no service name");
    return T::Service.Name;
}

/// Keeps at most one service under each name.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    /// From now on it can be resolved as a `T` or as any base of `T` that has the service name.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        Register(GetServiceName<T>(), service, std::make_exception_ptr(service.get()));
        return *service;
    }

    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        return Provide(std::shared_ptr<T>(std::move(service)));
    }

    /// Throws `std::logic_error` if there is no such service, `std::bad_cast` if it is not a `T`.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Lookup(GetServiceName<T>(), typeid(T), &Cast<T>));
    }

    template <class T>
    bool Has() const {
        return Contains(GetServiceName<T>());
    }

    /// Fills the `Inject` members that `T` declares or inherits, in order, up to the first failure.
    template <class T>
    void ResolveInjection(T& value) {
        FillMarksWithin(std::addressof(value), sizeof(T));
    }

protected:
    /// Services share no base class, and catching a thrown pointer is the one checked cast that needs none.
    using TypedPointer = std::exception_ptr;
    using Caster = void* (*)(const TypedPointer&);

private:
    template <class T>
    static void* Cast(const TypedPointer& pointer) {
        try {
            std::rethrow_exception(pointer);
        } catch (T* service) {
            return service;
        } catch (...) {
            throw std::bad_cast();
        }
    }

    virtual void Register(std::string_view name, std::shared_ptr<void> service, TypedPointer pointer) = 0;
    virtual void* Lookup(std::string_view name, std::type_index type, Caster cast) = 0;
    virtual bool Contains(std::string_view name) const = 0;
    void FillMarksWithin(const void* object, std::size_t size);
};

/// Owns all that it was given, replaced services too, and destroys them in reverse order.
class ServiceLocator final : public IServiceLocator {
public:
    /// The engine's shared locator.
    static IServiceLocator& Instance();

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator() override;

private:
    struct Entry {
        TypedPointer pointer;
        std::map<std::type_index, void*> casts;
    };

    void Register(std::string_view name, std::shared_ptr<void> service, TypedPointer pointer) override;
    void* Lookup(std::string_view name, std::type_index type, Caster cast) override;
    bool Contains(std::string_view name) const override { return _services.contains(name); }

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
    friend class IServiceLocator;

    virtual void Fill(IServiceLocator& locator) = 0;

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
    void Fill(IServiceLocator& locator) override { _service = &locator.Resolve<T>(); }

    T* _service = nullptr;
};

/// From the shared locator.
template <class T>
T& Resolve() {
    return ServiceLocator::Instance().Resolve<T>();
}

/// From the shared locator.
template <class T>
void ResolveInjection(T& value) {
    ServiceLocator::Instance().ResolveInjection(value);
}

} // namespace Kestrune

#pragma once

#include "engine/core/Signal.h"
#include "framework/Prelude.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Kestrune {

/// A registry of observers: small records of optional callbacks.
template <class T>
class IObserverManager {
public:
    using Dispatcher = std::function<void(const T&)>;

    IObserverManager() = default;
    IObserverManager(const IObserverManager&) = delete;
    IObserverManager& operator=(const IObserverManager&) = delete;
    virtual ~IObserverManager() = default;

    /// Ids count up from 0 and are never reused.
    virtual int AddObserver(T observer) = 0;
    virtual bool RemoveObserver(int id) = 0;
    /// In the order of registration. Observers removed meanwhile are skipped, those added wait for the
    /// next dispatch, and a failure ends it.
    virtual void DispatchEvent(const Dispatcher& dispatcher) = 0;

    /// Calls one callback of every observer that has it: `DispatchTo(&AdObserver::OnLoaded)`.
    template <class Callback, class... Args>
    void DispatchTo(Callback T::* callback, const Args&... args) {
        DispatchEvent([&](const T& observer) {
            if (observer.*callback)
                (observer.*callback)(args...);
        });
    }

private:
    friend class ObserverHandle;

    std::shared_ptr<IObserverManager*> _self = std::make_shared<IObserverManager*>(this);
};

/// Implements the registry for `Interface`, which is or extends `IObserverManager<T>`:
/// `class DefaultGeneralEvents : public ObserverManager<GeneralEvents, IGeneralEvents>`.
template <class T, class Interface = IObserverManager<T>>
class ObserverManager : public Interface {
public:
    int AddObserver(T observer) override { return _observers.Add(std::move(observer)); }
    bool RemoveObserver(int id) override { return _observers.Remove(id); }

    void DispatchEvent(const std::function<void(const T&)>& dispatcher) override {
        _observers.ForEach([&](const T& observer, int) { dispatcher(observer); });
    }

private:
    CallList<T> _observers;
};

/// A subscriber's registrations, removed together by `Dispose` or the destructor. It may outlive the
/// managers.
class ObserverHandle {
public:
    ObserverHandle() = default;
    ObserverHandle(const ObserverHandle&) = delete;
    ObserverHandle& operator=(const ObserverHandle&) = delete;
    ~ObserverHandle() { Dispose(); }

    template <class T>
    ObserverHandle& AddObserver(IObserverManager<T>& manager, std::type_identity_t<T> observer) {
        const int id = manager.AddObserver(std::move(observer));
        _rollbacks.push_back([weak = std::weak_ptr(manager._self), id] {
            if (const auto alive = weak.lock())
                (*alive)->RemoveObserver(id);
        });
        return *this;
    }

    void Dispose() {
        for (const Action& rollback : _rollbacks)
            rollback();
        _rollbacks.clear();
    }

private:
    std::vector<Action> _rollbacks;
};

} // namespace Kestrune

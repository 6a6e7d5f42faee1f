#pragma once

#include "engine/core/Engine.h"

#include <memory>
#include <type_traits>

namespace sdk {

namespace detail {

template <class Interface>
struct Slot {
    std::shared_ptr<Interface> service;
};

} // namespace detail

/// This run's implementation of `Interface`; unless replaced, `Interface::MakeDefault()` makes it at first
/// use.
template <class Interface>
Interface& Get() {
    auto& service = engine::Singleton<detail::Slot<Interface>>().service;
    if (!service)
        service = Interface::MakeDefault();
    return *service;
}

/// Chooses another implementation. Call it before the first `Get`: users keep what they got.
template <class Interface>
void Replace(std::type_identity_t<std::shared_ptr<Interface>> service) {
    engine::Singleton<detail::Slot<Interface>>().service = std::move(service);
}

} // namespace sdk

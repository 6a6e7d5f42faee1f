#pragma once

#include "Game/Prelude.h"
#include "framework/ServiceLocator.h"

namespace Game::InstallerHelper {

template <class T>
Task<> Start(std::shared_ptr<T> service) {
    if constexpr (std::derived_from<T, IService>)
        co_await service->Initialize();
    co_return;
}

/// Registers them all first, so that any start step can resolve any of them; then starts them in order.
/// A start step that answers false holds nothing up, but one that throws ends it all.
template <NamedService... Services>
Task<> InitServices(std::shared_ptr<Services>... services) {
    (ServiceLocator::Instance().Provide(services), ...);
    (co_await Start(services), ...);
}

} // namespace Game::InstallerHelper

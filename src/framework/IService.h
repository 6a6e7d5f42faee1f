#pragma once

#include "engine/core/Task.h"
#include "framework/Prelude.h"

#include <string_view>

namespace Kestrune {

/// Gives an interface the name that its service is registered under:
/// `static constexpr ServiceAttribute Service{"IManagerSound"};`
struct ServiceAttribute {
    std::string_view Name;
};

/// A service with a start step.
class IService {
public:
    virtual ~IService() = default;

    /// Whether the start succeeded.
    virtual Task<bool> Initialize() = 0;
    /// Undoes the start. A destructor must not rely on it having been called.
    virtual void Destroy() {}
};

} // namespace Kestrune

#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Kestrune {

/// The text channel between the program and the plug-in library. Main thread only; handlers run there too.
class IMessageBridge {
public:
    using Handler = std::function<void(const std::string& message)>;

    virtual ~IMessageBridge() = default;

    /// Throws `std::invalid_argument` if the tag has a handler already.
    virtual void RegisterHandler(Handler handler, const std::string& tag) = 0;
    /// Throws `std::invalid_argument` if the tag has none.
    virtual void UnregisterHandler(const std::string& tag) = 0;

    virtual std::optional<std::string> Call(const std::string& tag, const std::string& message) = 0;
    /// Ends with the library's reply; there is no time-out.
    virtual engine::Task<std::string> CallAsync(const std::string& tag, const std::string& message) = 0;
};

} // namespace Kestrune

/*
 * Holds the handlers by tag next to the platform's end of the channel, which calls back into this
 * object with each incoming message.
 */
#pragma once

#include "framework/platform/AndroidMessageBridge.h"
#include "framework/platform/IMessageBridge.h"

#include <map>
#include <memory>

namespace Kestrune::Internal {

class DefaultMessageBridge final : public IMessageBridge {
public:
    DefaultMessageBridge();
    // Not copyable, since the receiver inside `_impl` is bound to this object's address.
    DefaultMessageBridge(const DefaultMessageBridge&) = delete;
    DefaultMessageBridge& operator=(const DefaultMessageBridge&) = delete;

    void RegisterHandler(Handler handler, const std::string& tag) override;
    void UnregisterHandler(const std::string& tag) override;
    std::optional<std::string> Call(const std::string& tag, const std::string& message) override;
    engine::Task<std::string> CallAsync(const std::string& tag, const std::string& message) override;

    /// Takes every message from the library. Throws `std::invalid_argument` if the tag has no handler.
    void CallCpp(const std::string& tag, const std::string& message);
    /// Empty if there is none.
    Handler FindHandler(const std::string& tag) const;

private:
    // The JSON envelope of an asynchronous call: the message and the tag to reply to.
    struct CallAsyncRequest;

    int _asyncCallbackCounter = 0;
    std::map<std::string, Handler> _handlers;
    // Declared after the map, so that the handlers exist before a message can arrive and until the
    // bridge is gone.
    std::unique_ptr<IMessageBridgeImpl> _impl;
};

} // namespace Kestrune::Internal

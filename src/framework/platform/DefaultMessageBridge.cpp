/*
 * Routes text messages by tag: incoming ones go to the handler registered under their tag,
 * outgoing ones to the platform's bridge. An asynchronous call joins the two directions. It
 * registers a handler for one reply under a numbered tag, sends that tag along with the message,
 * and ends its task when the library calls the tag.
 */
#include "framework/platform/DefaultMessageBridge.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Kestrune::Internal {

struct DefaultMessageBridge::CallAsyncRequest {
    std::string ToJson() const {
        return nlohmann::ordered_json{{"callback_tag", callback_tag}, {"message", message}}.dump();
    }

    std::string callback_tag;
    std::string message;
};

// The receiver holds a bare `this`, so the object must stay at its address and outlive the
// messages.
DefaultMessageBridge::DefaultMessageBridge()
    : _impl(std::make_unique<AndroidMessageBridge>(std::bind_front(&DefaultMessageBridge::CallCpp, this))) {}

void DefaultMessageBridge::RegisterHandler(Handler handler, const std::string& tag) {
    // A duplicate tag leaves the first handler in place, as `try_emplace` does not overwrite.
    if (!_handlers.try_emplace(tag, std::move(handler)).second)
        throw std::invalid_argument("Failed to register handler: " + tag);
}

void DefaultMessageBridge::UnregisterHandler(const std::string& tag) {
    if (_handlers.erase(tag) == 0)
        throw std::invalid_argument("Failed to deregister handler: " + tag);
}

std::optional<std::string> DefaultMessageBridge::Call(const std::string& tag, const std::string& message) {
    return _impl->Call(tag, message);
}

engine::Task<std::string> DefaultMessageBridge::CallAsync(const std::string& tag,
                                                          const std::string& message) {
    // Keeps the replies to calls with the same tag apart: two calls to "Ping" with the counter at
    // 0 and 1 are answered on "Ping0" and "Ping1".
    const std::string replyTag = tag + std::to_string(_asyncCallbackCounter++);
    const engine::Completion<std::string> reply;
    // Registered first, since the reply may come while the call still runs.
    RegisterHandler(
        [this, replyTag, reply](const std::string& text) {
            // Removed before the reply is passed on, so the tag is already free when the waiting
            // code resumes.
            UnregisterHandler(replyTag);
            reply.Complete(text);
        },
        replyTag);
    // The direct result is dropped, because the answer comes through the reply tag.
    Call(tag, CallAsyncRequest{replyTag, message}.ToJson());
    return reply.GetTask();
}

void DefaultMessageBridge::CallCpp(const std::string& tag, const std::string& message) {
    const Handler handler = FindHandler(tag); // a copy, so that it may unregister itself
    if (!handler)
        throw std::invalid_argument("Failed to call handler: " + tag);
    handler(message);
}

IMessageBridge::Handler DefaultMessageBridge::FindHandler(const std::string& tag) const {
    const auto found = _handlers.find(tag);
    // The null pointer becomes an empty `Handler`, which `CallCpp` tests for.
    return found == _handlers.end() ? nullptr : found->second;
}

} // namespace Kestrune::Internal

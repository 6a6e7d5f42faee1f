#pragma once

#include "sdk/phone/PluginLibrary.h"

namespace Kestrune::Internal {

class IMessageBridgeImpl {
public:
    virtual ~IMessageBridgeImpl() = default;

    virtual std::optional<std::string> Call(const std::string& tag, const std::string& message) = 0;
};

/// The plug-in library's end of the message bridge.
class AndroidMessageBridge final : public IMessageBridgeImpl {
public:
    /// `receiver` gets every incoming message, on the main thread, until a newer bridge takes over.
    explicit AndroidMessageBridge(sdk::UnityMessageBridge::Receiver receiver);

    std::optional<std::string> Call(const std::string& tag, const std::string& message) override;

private:
    class Callback;

    sdk::UnityMessageBridge& _clazz;
};

} // namespace Kestrune::Internal

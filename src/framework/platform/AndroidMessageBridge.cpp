/*
 * Connects the plug-in library's incoming calls to the receiver given at construction, and passes
 * outgoing calls straight through. The receiver sits in one shared slot, and messages that arrive
 * on another thread are posted to the main loop before it sees them.
 */
#include "framework/platform/AndroidMessageBridge.h"

#include "engine/core/Background.h"
#include "sdk/Service.h"

#include <thread>

namespace Kestrune::Internal {

using Receiver = sdk::UnityMessageBridge::Receiver;

/// What the library calls, on a thread of its choosing.
class AndroidMessageBridge::Callback {
public:
    explicit Callback(Receiver receiver) { engine::Singleton<Slot>()._callCppCallback = std::move(receiver); }

    void callCpp(const std::string& tag, const std::string& message) const {
        // Copies both texts, since a posted call runs after the references have ended. The slot is
        // read at delivery, so a message still waiting when a newer bridge is made goes to the
        // newer receiver.
        const auto deliver = [tag, message] { engine::Singleton<Slot>()._callCppCallback(tag, message); };
        if (std::this_thread::get_id() == _mainThread)
            deliver();
        else
            _mainLoop.Post(deliver);
    }

private:
    struct Slot {
        Receiver _callCppCallback;
    };

    // Taken when the callback is made, so the bridge has to be constructed on the main thread.
    std::thread::id _mainThread = std::this_thread::get_id();
    engine::MainLoop _mainLoop;
};

AndroidMessageBridge::AndroidMessageBridge(Receiver receiver) : _clazz(sdk::Get<sdk::IPluginLibrary>()) {
    _clazz.initialize(std::bind_front(&Callback::callCpp, Callback(std::move(receiver))));
}

std::optional<std::string> AndroidMessageBridge::Call(const std::string& tag, const std::string& message) {
    return _clazz.call(tag, message);
}

} // namespace Kestrune::Internal

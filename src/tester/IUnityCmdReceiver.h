#pragma once

#include "framework/IService.h"
#include "framework/ObserverManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Kestrune {

class IDataManager;

/// A command that the tester screen offers.
struct CmdData {
    std::string cmd;
    std::string desc;
    /// An argument to show as an example.
    std::string sample;
    /// Smaller first.
    int order = 0;
};

/// What the tester screen sends: a command's name and its argument.
struct Message {
    std::string Cmd;
    std::string Data;
};

struct CmdReceiveObserver {
    std::function<void(const Message&)> OnMessageReceived;
};

/// The channel through which a tester drives the game. It works only on a device that has once been validated
/// by the companion app. Listeners and observers run on the main loop.
class IUnityCmdReceiver : public IObserverManager<CmdReceiveObserver> {
public:
    static constexpr ServiceAttribute Service{"IUnityCmdReceiver"};

    /// Whether the channel is live. A run validates the device at most once.
    virtual Task<bool> Initialize() = 0;
    /// Announces a command, at once or when the channel goes live.
    virtual void AddCommand(const CmdData& cmd) = 0;
    /// Listeners are never removed.
    virtual void AddListener(std::function<void(const Message&)> onReceived) = 0;
    /// No more messages arrive.
    virtual void Dispose() = 0;
};

namespace UnityCmdReceiver {

struct Builder {
    /// Remembers that the device is validated; the preference store if empty. Only the first build's counts.
    std::shared_ptr<IDataManager> DataManager;

    /// The engine's one channel.
    IUnityCmdReceiver& Build();
};

} // namespace UnityCmdReceiver

} // namespace Kestrune

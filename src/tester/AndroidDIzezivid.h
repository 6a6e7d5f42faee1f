#pragma once

#include "tester/IUnityCmdReceiver.h"

#include <optional>
#include <vector>

namespace Kestrune {
class IMessageBridge;
} // namespace Kestrune

namespace Kestrune::Internal {

/// The tester channel, over the message bridge to the tester plug-in.
class AndroidDIzezivid final : public ObserverManager<CmdReceiveObserver, IUnityCmdReceiver> {
public:
    /// The first call builds the channel; later calls ignore their data manager.
    static AndroidDIzezivid& GetInstance(std::shared_ptr<IDataManager> dataManager);

    Task<bool> Initialize() override;
    void AddCommand(const CmdData& cmd) override;
    void AddListener(std::function<void(const Message&)> onReceived) override;
    void Dispose() override;

private:
    explicit AndroidDIzezivid(std::shared_ptr<IDataManager> dataManager);

    bool WasValidatedBefore() const;
    void InitPlugin();
    static Task<bool> ValidateKestruneDevive();
    void ApplyPendingCmd();
    void OnMessageReceived(const std::string& json);
    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    std::string _kSaveTag;
    std::shared_ptr<IDataManager> _dataManager;
    std::vector<CmdData> _pendingCmd;
    Signal<const Message&> _callbacks;
    std::shared_ptr<IMessageBridge> _messageBridge;
    bool _isValidated = false;
    bool _isDisposed = false;
    /// The outcome of this run's validation, once it has started.
    std::optional<Completion<bool>> _tcs;
};

} // namespace Kestrune::Internal

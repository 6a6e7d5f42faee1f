/*
 * Supplies the upper layer with its analytics manager and the layer below through virtual
 * accessors, and adds the tester's command once both layers have started.
 */
#pragma once

#include "platform-services/notifications/AnalyticsUnityMobileNotification.h"
#include "platform-services/notifications/CmdListener.h"

namespace Kestrune::Internal {

/// The whole package: both layers and the tester's command.
class DefaultUnityMobileNotification final : public AnalyticsUnityMobileNotification {
public:
    DefaultUnityMobileNotification(IAnalyticsManager* analyticsManager, Color iconColor, bool enableLog);

    Task<> Initialize() override;
    void Dispose() override;

    IAnalyticsManager* AnalyticsManager() const override { return _analyticsManager; }
    void SetAnalyticsManager(IAnalyticsManager* analyticsManager) override {
        _analyticsManager = analyticsManager;
    }
    IUnityMobileNotification& Bridge() const override { return *_bridge; }
    // Must not be null, since Bridge dereferences it. The former bridge is destroyed here, and the
    // new one is not initialized.
    void SetBridge(std::unique_ptr<IUnityMobileNotification> bridge) override { _bridge = std::move(bridge); }

private:
    IAnalyticsManager* _analyticsManager;
    std::unique_ptr<IUnityMobileNotification> _bridge;
    // Empty until both layers have started. Declared last, so it is destroyed before the bridge.
    std::optional<CmdListener> _cmdListener;
};

} // namespace Kestrune::Internal

/*
 * Builds the package and runs its layers in order: the builder makes the upper layer, which makes
 * the device layer under it, and start and end are passed on to both.
 */
#include "platform-services/notifications/DefaultUnityMobileNotification.h"

#include "platform-services/notifications/AndroidMobileNotification.h"

namespace Kestrune {

std::unique_ptr<IUnityMobileNotification> UnityMobileNotificationBuilder::Builder::Build() const {
    return std::make_unique<Internal::DefaultUnityMobileNotification>(AnalyticsManager, IconColor, EnableLog);
}

namespace Internal {

DefaultUnityMobileNotification::DefaultUnityMobileNotification(IAnalyticsManager* analyticsManager,
                                                               Color iconColor, bool enableLog)
    : _analyticsManager(analyticsManager),
      _bridge(std::make_unique<AndroidMobileNotification>(iconColor, "ic_notification.png", enableLog)) {}

Task<> DefaultUnityMobileNotification::Initialize() {
    co_await AnalyticsUnityMobileNotification::Initialize();
    co_await _bridge->Initialize();
    // Passes itself, so test notifications enter by the same Schedule as the app's own. A refused
    // permission also gets here, since the device layer then ends without an exception.
    _cmdListener.emplace(*this);
}

void DefaultUnityMobileNotification::Dispose() {
    _bridge->Dispose();
    if (_cmdListener)
        _cmdListener->Dispose();
    AnalyticsUnityMobileNotification::Dispose();
}

} // namespace Internal
} // namespace Kestrune

#pragma once

#include "engine/core/Ref.h"
#include "platform-services/notifications/IUnityMobileNotification.h"
#include "tester/IUnityCmdReceiver.h"

namespace Kestrune::Internal {

/// The tester's command "test-notification". Its argument is
/// `basic|banner-time|day-A[-B[-title[-text[-background]]]]`, where A and B are the delay and the repeat in
/// seconds, or the hour and the minute.
class CmdListener final : public Tracked {
public:
    explicit CmdListener(IUnityMobileNotification& notification);

    void Dispose() { _cmdReceiver.Dispose(); }

private:
    void OnCmdReceived(const Message& message);
    void OnTestNotification(const std::string& data);
    void ScheduleFrom(const std::vector<std::string_view>& fields);

    IUnityCmdReceiver& _cmdReceiver;
    IUnityMobileNotification& _notification;
    std::string _testTitle;
};

} // namespace Kestrune::Internal

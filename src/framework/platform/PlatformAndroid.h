/*
 * Splits the device operations into an interface, which the facade in `Platform` calls, and an
 * implementation on top of the plug-in library. The implementation refers to the library's plug-in
 * manager without owning it, and shares ownership of the message bridge.
 */
#pragma once

#include "framework/platform/Platform.h"
#include "sdk/phone/PluginLibrary.h"

namespace Kestrune::Internal {

/// The operations of `Platform` that differ from one kind of device to another.
class IPlatformImpl {
public:
    // Virtual because the facade owns and deletes the implementation through this interface.
    virtual ~IPlatformImpl() = default;

    virtual std::string GetVersionCode() = 0;
    virtual engine::Task<TrackingAuthorizationStatus> RequestTrackingAuthorization() = 0;
    virtual engine::Task<std::string> GetAdvertisingId() = 0;
    virtual bool IsApplicationInstalled(const std::string& appId) = 0;
    virtual bool OpenApplication(const std::string& appId) = 0;
    virtual engine::Task<std::string> FetchSocket(const std::string& hostName, int portNumber,
                                                  const std::string& message) = 0;
    virtual void AddNativePlugin(const std::string& className) = 0;
};

/// Does them through the plug-in library, which it starts.
class PlatformAndroid final : public IPlatformImpl {
public:
    // `bridge` must not be null, as the operations call it without a check. Constructing the
    // object already sets the activity and initializes the plug-ins.
    explicit PlatformAndroid(std::shared_ptr<IMessageBridge> bridge);

    // The number as decimal text, so code 42 is returned as "42".
    std::string GetVersionCode() override;
    engine::Task<TrackingAuthorizationStatus> RequestTrackingAuthorization() override;
    engine::Task<std::string> GetAdvertisingId() override;
    bool IsApplicationInstalled(const std::string& appId) override;
    bool OpenApplication(const std::string& appId) override;
    engine::Task<std::string> FetchSocket(const std::string& hostName, int portNumber,
                                          const std::string& message) override;
    void AddNativePlugin(const std::string& className) override;

    void SetActivity(const sdk::Activity& activity);
    // Only the exact text "true" counts. "True", "1" and a call that returned nothing all give
    // false, since an empty optional never equals a string.
    static bool ToBool(const std::optional<std::string>& value) { return value == "true"; }

private:
    sdk::UnityPluginManager& _qzxJavaClass;
    // Fixed at construction; setting another bridge on `Platform` does not reach it.
    std::shared_ptr<IMessageBridge> _bridge;
};

} // namespace Kestrune::Internal

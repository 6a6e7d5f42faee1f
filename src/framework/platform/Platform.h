#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace Kestrune {

class IMessageBridge;

enum class TrackingAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// The program's entry to the device. Its first use starts the plug-in library.
namespace Platform {

std::shared_ptr<IMessageBridge> MessageBridge();
void SetMessageBridge(std::shared_ptr<IMessageBridge> bridge);

std::string GetVersionName();
std::string GetVersionCode();

/// Opens a mail link in the player's mail program.
void SendMail(const std::string& recipient, const std::string& subject, const std::string& body);

engine::Task<TrackingAuthorizationStatus> RequestTrackingAuthorization();
engine::Task<std::string> GetAdvertisingId();

bool IsApplicationInstalled(const std::string& appId);
bool OpenApplication(const std::string& appId);

/// Sends `message` over a socket, and ends with the peer's answer.
engine::Task<std::string> FetchSocket(const std::string& hostName, int portNumber,
                                      const std::string& message);

void AddNativePlugin(const std::string& className);

} // namespace Platform

namespace AndroidVersion {

int SDKInt();

} // namespace AndroidVersion

} // namespace Kestrune

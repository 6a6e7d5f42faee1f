#pragma once

#include <string>

/// The desktop's other apps: an app is a program on the PATH that is named after its id.
namespace sdk::Programs {

bool IsInstalled(const std::string& appId);

/// Starts it without a shell and without arguments, and does not wait for it.
bool Start(const std::string& appId);

} // namespace sdk::Programs

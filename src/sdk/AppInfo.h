#pragma once

#include <string>

/// What the build says about the app.
namespace sdk::AppInfo {

constexpr const char* Name = "Vantrelo";
constexpr const char* PackageId = "com.kestrune.vantrelo";

std::string VersionName();
/// Grows with every release: 1.2.3 is 10203.
int VersionCode();

} // namespace sdk::AppInfo

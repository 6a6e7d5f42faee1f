/*
 * Returns the version name and code that the build supplies.
 */
#include "sdk/AppInfo.h"

namespace sdk {

std::string AppInfo::VersionName() {
    return VANTRELO_VERSION_NAME;
}

int AppInfo::VersionCode() {
    return VANTRELO_VERSION_CODE;
}

} // namespace sdk

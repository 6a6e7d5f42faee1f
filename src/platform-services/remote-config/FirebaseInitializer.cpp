/*
 * Checks the cloud services' dependencies and shares the one result.
 */
#include "platform-services/remote-config/FirebaseInitializer.h"

#include "framework/Prelude.h"
#include "sdk/Service.h"
#include "sdk/cloud/Bucket.h"

namespace Kestrune {
namespace {

Task<bool> CheckDependencies() {
    try {
        co_return co_await sdk::Get<sdk::IBucket>().CheckDependencies();
    } catch (...) {
        // Any failure counts as unavailable, so callers need only test the bool.
        co_return false;
    }
}

struct DependencyCheck {
    // Starts when the singleton is built; later callers get the same task, even after a false.
    Task<bool> task = CheckDependencies();
};

} // namespace

Task<bool> FirebaseInitializer::Initialize() {
    return Singleton<DependencyCheck>().task;
}

} // namespace Kestrune

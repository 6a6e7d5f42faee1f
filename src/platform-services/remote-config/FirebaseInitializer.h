#pragma once

#include "engine/core/Task.h"

namespace Kestrune::FirebaseInitializer {

/// Whether the cloud services can be used. The check runs once; every caller gets its task, which never
/// fails.
engine::Task<bool> Initialize();

} // namespace Kestrune::FirebaseInitializer

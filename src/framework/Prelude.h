#pragma once

namespace engine {}

namespace Kestrune {
using namespace engine;
} // namespace Kestrune
